// Word-list files: which file holds which language, and reading one entry by entry.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// "Lib.RUS" for language 0, "Lib.ENG" for every other value.
std::string WordListFor(int languageIndex);

// One open word-list file, read through a small reused buffer rather than all at once: a
// search over millions of entries then costs little more than the read itself.
//
// Entries are the lines of the file's text. A line ends at CR, LF or CR LF (so LF CR and
// CR CR LF are two breaks); the text ends at the end of the file or at its first NUL byte; a
// break at the very end adds no empty entry; nothing is trimmed.
class WordList {
public:
    WordList(const WordList&) = delete;
    WordList& operator=(const WordList&) = delete;
    WordList(WordList&& other) noexcept;
    WordList& operator=(WordList&& other) noexcept;
    ~WordList();

    // The next entry in file order, or nothing once the text has ended. The view stays valid
    // until the next call. Raises std::runtime_error("Cannot read file ...") when reading fails.
    std::optional<std::string_view> next();

private:
    friend WordList LoadWordList(const std::string& fileName);
    WordList(int fd, std::string fileName);

    bool refill();

    int fd_ = -1;
    std::string fileName_;
    std::vector<char> buffer_;
    std::size_t begin_ = 0;    // start of the entry being read
    std::size_t scanned_ = 0;  // bytes from begin_ on already known to hold no break
    std::size_t end_ = 0;      // end of the bytes read so far
    bool endOfFile_ = false;
    bool ended_ = false;
};

// Opens the file named exactly as given (relative names against the working directory) for
// reading, holding a shared lock so that a writer that locks the file is kept out. Raises
// EFOpenError when the file is missing, unreadable, locked by a writer, or not a regular file
// (a FIFO or a device would hang the search or never end).
WordList LoadWordList(const std::string& fileName);
