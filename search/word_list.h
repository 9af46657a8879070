// Word-list files: which file holds which language, and reading one entry by entry.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "search/entry_filter.h"
#include "search/vector_level.h"

// Asked before each block of a list is read, and again whenever a signal cuts short a read that
// waits (standard input from a pipe or a terminal): false stops the reading there, as if the list
// ended, without the entry under way. A program uses it to write what it found before it may
// wait, and to notice Ctrl+C while it waits.
using BeforeRead = std::function<bool()>;

// "Lib.RUS" for language 0, "Lib.ENG" for every other value.
std::string WordListFor(int languageIndex);

// One open word list, read through a small reused buffer rather than all at once: a search over
// millions of entries then costs little more than the read itself.
//
// Entries are the lines of the list's text. A line ends at CR, LF or CR LF (so LF CR and
// CR CR LF are two breaks); the text ends at the end of the file or at its first NUL byte; a
// break at the very end adds no empty entry; nothing is trimmed. Only the entries that pass the
// filter the list was opened with are passed on.
class WordList {
public:
    WordList(WordList&&) noexcept;
    WordList& operator=(WordList&&) noexcept;
    ~WordList();

    // The next entry in file order, or nothing once the text has ended. The view stays valid
    // until the next call. Raises std::runtime_error("Cannot read file ...") when reading fails,
    // and when the text has ended but a file is no longer as it was opened: a writer changed it
    // during the search, so the entries are not those of one file.
    std::optional<std::string_view> next();

    // For a search that stops before the end: raises as next does at the end when a file is no
    // longer as it was opened, so that the entries passed on so far are those of one file.
    void checkUnchanged() const;

    // True when the BeforeRead it was opened with stopped the reading.
    bool stopped() const;

    class Reader;

private:
    explicit WordList(std::unique_ptr<Reader> reader);
    friend WordList LoadWordList(const std::string&, const EntryFilter&, std::size_t, VectorLevel,
                                 const BeforeRead&);
    friend WordList StreamWordList(const EntryFilter&, std::size_t, VectorLevel, const BeforeRead&);

    std::unique_ptr<Reader> reader_;
};

// Opens the file named exactly as given, relative names against the working directory, and
// raises EFOpenError when it cannot be opened (ListFile::Open says when). The file is read
// blockSize bytes at a time, a small one in one block no bigger than itself, and scanned with
// level's instructions at most. Neither changes the entries, only the speed: tests make blocks
// small to cross many block boundaries, and try every level.
constexpr std::size_t kDefaultBlockSize = 256 * 1024;
WordList LoadWordList(const std::string& fileName, const EntryFilter& filter = {},
                      std::size_t blockSize = kDefaultBlockSize,
                      VectorLevel level = BestVectorLevel(), const BeforeRead& beforeRead = {});

// Reads a list from standard input as it comes, from where it stands.
WordList StreamWordList(const EntryFilter& filter = {}, std::size_t blockSize = kDefaultBlockSize,
                        VectorLevel level = BestVectorLevel(), const BeforeRead& beforeRead = {});
