// wordfind's output: conversion to the terminal's text, and when it is written.
#include "cli/output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "cli/interrupt.h"
#include "cli/terminal_text.h"

namespace {

constexpr std::size_t kBlockSize = 1 << 20;
// A line found waits at most this long for others to go out with it.
constexpr auto kLineWait = std::chrono::milliseconds(20);

bool WriteUnlessCut(std::string_view text) {
    if (WriteToTerminal(stdout, text)) return true;
    const int error = errno;
    std::clearerr(stdout);
    // A write that fails once Ctrl+C came was cut short by it.
    if (Interrupted()) return false;
    if (error == EPIPE) throw OutputClosed{};
    throw WriteError(error);
}

}  // namespace

WriteError::WriteError(int error)
    : std::runtime_error(std::string("write error: ") + std::strerror(error)) {}

void Write(const std::string& text) {
    if (!WriteToTerminal(stdout, text) || std::fflush(stdout) != 0) {
        if (errno == EPIPE) throw OutputClosed{};
        throw WriteError(errno);
    }
}

ListTextConverter::ListTextConverter(ListEncoding encoding)
    : encoding_(encoding),
      passBytes_(encoding == ListEncoding::kUtf8 && TerminalIsUtf8()),
      byteTable_(encoding == ListEncoding::kWindows1251 && TerminalIsUtf8()) {
    for (unsigned b = 0; byteTable_ && b < 256; ++b) {
        const char byte = static_cast<char>(b);
        utf8Of_[b] = UnicodeToTerminal(DecodeEntry(std::string_view(&byte, 1), encoding));
    }
}

void ListTextConverter::append(std::string_view word, std::string& out) const {
    if (passBytes_) {
        out += word;  // already the terminal's bytes, invalid ones included
    } else if (byteTable_) {
        for (const char b : word) out += utf8Of_[static_cast<unsigned char>(b)];
    } else {
        out += UnicodeToTerminal(DecodeEntry(word, encoding_));
    }
}

LineWriter::LineWriter(Printed printed, Release release, ListEncoding encoding)
    : printed_(printed),
      release_(release),
      converter_(encoding),
      toFile_(OutputIsFile()),
      piece_(toFile_ ? kBlockSize : WholePipeWrite()) {
    // The writer buffers; the stream below passes each piece straight on.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
}

void LineWriter::add(std::span<const std::string_view> words) {
    ++count_;
    if (printed_ == Printed::kCount) return;
    if (release_ == Release::kAtEnd) {
        // One word a line: the word search's.
        const std::string_view word = words.front();
        if (held_.empty() || held_.back().size() + word.size() >= kBlockSize) {
            held_.emplace_back().reserve(kBlockSize);
        }
        held_.back() += word;
        held_.back() += '\n';
        return;
    }
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i != 0) pending_ += ' ';
        converter_.append(words[i], pending_);
    }
    pending_ += '\n';
    // The clock is read in poll alone, which the search calls often enough: a clock read a
    // line would cost more than the line.
    if (pending_.size() >= kBlockSize) write();
}

void LineWriter::poll() {
    if (!toFile_ && !pending_.empty() && std::chrono::steady_clock::now() - written_ >= kLineWait) {
        write();
    }
}

void LineWriter::flush() {
    if (!toFile_) write();
}

void LineWriter::finish() {
    if (printed_ == Printed::kCount) pending_ = std::to_string(count_) + '\n';
    for (std::string& block : held_) {
        for (std::size_t start = 0; start < block.size();) {
            const std::size_t end = block.find('\n', start);
            converter_.append(std::string_view(block).substr(start, end - start), pending_);
            pending_ += '\n';
            start = end + 1;
            if (pending_.size() >= kBlockSize) write();
        }
        std::string().swap(block);
    }
    write();
}

void LineWriter::stop() {
    held_.clear();
    finish();
}

// Writes what waits in pieces that end at a line's end, each at most piece_ bytes unless one
// line is longer.
void LineWriter::write() {
    const std::string_view text = pending_;
    for (std::size_t done = 0; done < text.size() && !cut_;) {
        std::size_t end = done + piece_;
        if (end >= text.size()) {
            end = text.size();
        } else {
            const std::size_t lineEnd = text.rfind('\n', end - 1);
            end = lineEnd != std::string_view::npos && lineEnd >= done ? lineEnd + 1
                                                                       : text.find('\n', end) + 1;
        }
        cut_ = !WriteUnlessCut(text.substr(done, end - done));
        done = end;
    }
    pending_.clear();
    written_ = std::chrono::steady_clock::now();
}
