// wordfind's output: conversion to the terminal's text, and when it is written.
#include "cli/output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "cli/terminal_text.h"

namespace {

constexpr std::size_t kFlushSize = 1 << 20;
// A set found waits at most this long for others to go out with it.
constexpr auto kSetWait = std::chrono::milliseconds(20);

}  // namespace

WriteError::WriteError(int error)
    : std::runtime_error(std::string("write error: ") + std::strerror(error)) {}

void Write(const std::string& text) {
    if (!WriteToTerminal(stdout, text)) throw WriteError(errno);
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

WordOutput::WordOutput(bool countOnly, ListEncoding encoding, bool streaming, std::size_t limit)
    : countOnly_(countOnly), streaming_(streaming), limit_(limit), converter_(encoding) {}

void WordOutput::add(std::string_view word) {
    if (count_ == limit_) return;
    ++count_;
    if (countOnly_) return;
    if (streaming_) {
        converter_.append(word, pending_);
        pending_ += '\n';
        if (pending_.size() >= kFlushSize) flush();
        return;
    }
    if (held_.empty() || held_.back().size() + word.size() >= kFlushSize) {
        held_.emplace_back().reserve(kFlushSize);
    }
    held_.back() += word;
    held_.back() += '\n';
}

void WordOutput::finish() {
    if (countOnly_) pending_ = std::to_string(count_) + '\n';
    for (std::string& block : held_) {
        for (std::size_t start = 0; start < block.size();) {
            const std::size_t end = block.find('\n', start);
            converter_.append(std::string_view(block).substr(start, end - start), pending_);
            pending_ += '\n';
            start = end + 1;
            if (pending_.size() >= kFlushSize) flush();
        }
        std::string().swap(block);
    }
    flush();
    if (std::fflush(stdout) != 0) throw WriteError(errno);
}

void WordOutput::flush() {
    Write(pending_);
    pending_.clear();
}

SetOutput::SetOutput(bool countOnly, ListEncoding encoding)
    : countOnly_(countOnly), converter_(encoding) {}

void SetOutput::add(std::span<const std::string_view> words) {
    ++count_;
    if (countOnly_) return;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i != 0) pending_ += ' ';
        converter_.append(words[i], pending_);
    }
    pending_ += '\n';
    if (pending_.size() >= kFlushSize) flush();
    poll();
}

void SetOutput::poll() {
    if (!pending_.empty() && std::chrono::steady_clock::now() - flushed_ >= kSetWait) flush();
}

void SetOutput::finish() {
    if (countOnly_) pending_ = std::to_string(count_) + '\n';
    flush();
}

void SetOutput::flush() {
    Write(pending_);
    pending_.clear();
    if (std::fflush(stdout) != 0) throw WriteError(errno);
    flushed_ = std::chrono::steady_clock::now();
}
