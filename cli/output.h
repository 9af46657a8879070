// How wordfind writes what it found: a list's words as the terminal's text, a line at a time,
// through one writer with one rule for when lines go out.
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "search/list_encoding.h"

struct WriteError : std::runtime_error {
    explicit WriteError(int error);
};

// The reader of standard output closed it: the program ends quietly.
struct OutputClosed {};

// Writes text to standard output; raises WriteError when it cannot, OutputClosed on a closed pipe.
void Write(const std::string& text);

// A word of the list as the terminal's text.
class ListTextConverter {
public:
    explicit ListTextConverter(ListEncoding encoding);

    void append(std::string_view word, std::string& out) const;

private:
    ListEncoding encoding_;
    bool passBytes_;  // a UTF-8 list to a UTF-8 terminal
    bool byteTable_;  // a Windows-1251 list to a UTF-8 terminal: a byte at a time
    std::array<std::string, 256> utf8Of_;
};

// Whether the lines found are printed, or only how many there are.
enum class Printed { kLines, kCount };

// When the lines found may go out: as they are found, or only once the list is known whole (a
// list file, so that a file changed during the search prints nothing but the error).
enum class Release { kAsFound, kAtEnd };

// Writes the lines found, each its words parted by a space. The one rule for when: to a file, in
// blocks of a MiB; to a pipe or a terminal, a line goes out no later than 20 ms after it was
// found, provided the search calls poll that often, and in pieces of whole lines that a signal
// cannot cut (WholePipeWrite). Lines held until the end are kept as the list's own bytes, in
// blocks that are never copied to grow, so the memory held stays below the list's size.
class LineWriter {
public:
    LineWriter(Printed printed, Release release, ListEncoding encoding);

    void add(std::span<const std::string_view> words);
    void add(std::string_view word) { add(std::span<const std::string_view>(&word, 1)); }

    // Writes the lines that are due; called now and then during the search.
    void poll();
    // Writes every line that may go out: before the search waits for input.
    void flush();

    // The search is over: writes the lines held and waiting, or the count.
    void finish();
    // The search was stopped part way: writes the lines that may go out, or the count so far,
    // unless a write was cut short, and drops the lines held until the end.
    void stop();

    std::size_t count() const { return count_; }

private:
    void write();

    Printed printed_;
    Release release_;
    ListTextConverter converter_;
    bool toFile_;
    std::size_t piece_;
    std::size_t count_ = 0;
    std::string pending_;
    std::vector<std::string> held_;
    std::chrono::steady_clock::time_point written_{};
    bool cut_ = false;  // a write was cut short by Ctrl+C: nothing more goes out
};
