// How wordfind writes what it found: a list's words as the terminal's text, the word search's
// result held until the list is known whole, and anagrams a line at a time as they are found.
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

// Writes text to standard output; raises WriteError when it cannot.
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

// Collects the words found, one a line, up to limit of them. A list read from standard input may
// never end, so its words go out a large block at a time as they are found; a list file's are
// held until the file is known whole, so that a file changed during the search prints nothing
// but the error. They are held as the list's own bytes, in blocks that are never copied to grow,
// so the memory held stays below the list's size.
class WordOutput {
public:
    WordOutput(bool countOnly, ListEncoding encoding, bool streaming, std::size_t limit);

    void add(std::string_view word);
    void finish();

private:
    void flush();

    bool countOnly_;
    bool streaming_;
    std::size_t limit_;
    ListTextConverter converter_;
    std::size_t count_ = 0;
    std::string pending_;
    std::vector<std::string> held_;
};

// Writes sets of words, a line each, its words parted by a space, as they are found: a set count
// may take hours, so a line goes out no later than a moment after it is found, and only whole
// lines go out. Counts them instead with countOnly.
class SetOutput {
public:
    SetOutput(bool countOnly, ListEncoding encoding);

    void add(std::span<const std::string_view> words);
    // Writes what waits when it has waited long enough; called now and then during the search.
    void poll();
    void finish();
    std::size_t count() const { return count_; }

private:
    void flush();

    bool countOnly_;
    ListTextConverter converter_;
    std::size_t count_ = 0;
    std::string pending_;
    std::chrono::steady_clock::time_point flushed_{};
};
