// Word-list files: which file holds which language, and reading one entry by entry.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "search/byte_set.h"
#include "search/file_descriptor.h"
#include "search/window_scan.h"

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
    WordList(WordList&&) noexcept = default;
    WordList& operator=(WordList&&) noexcept = default;

    // The next entry in file order, or nothing once the text has ended. The view stays valid
    // until the next call. Raises std::runtime_error("Cannot read file ...") when reading fails,
    // or when the text ends and a regular file is no longer the size or age it had when it was
    // opened: a writer changed it during the search, so the entries are not those of one file.
    std::optional<std::string_view> next();

    // The same, skipping entries that hold a byte outside allowed or are longer than maxLength.
    // Skipped entries cost little more than reading them: a search rejects most entries here.
    // A window of the file is judged once, so every call on one list passes the same filter.
    std::optional<std::string_view> next(const ByteSet& allowed, std::size_t maxLength);

private:
    friend WordList LoadWordList(const std::string& fileName, std::size_t blockSize);
    friend WordList StreamWordList(FileDescriptor input, const std::string& name,
                                   std::size_t blockSize);
    // The size and modification time a regular file had when opened.
    struct Version {
        off_t size;
        timespec modified;
    };
    WordList(FileDescriptor file, std::string fileName, std::size_t blockSize,
             std::optional<Version> version);

    bool refill();
    void checkUnchanged() const;

    FileDescriptor file_;  // closing it also drops the lock
    std::string fileName_;
    std::size_t blockSize_;
    std::optional<Version> version_;
    // Bytes read and not yet passed, with room after them for a whole window.
    std::vector<char> buffer_;
    std::size_t end_ = 0;  // end of the bytes read so far
    ScanState scan_;       // positions in buffer_
    // The window the scan stopped at; its clean ends are cleared as they are passed on.
    ScanStop window_;
    bool endOfFile_ = false;
    bool ended_ = false;
};

// Opens the file named exactly as given (relative names against the working directory) for
// reading, holding a shared lock so that a writer that locks the file is kept out. Raises
// EFOpenError when the file is missing, unreadable, locked by a writer, or not a regular file
// (a FIFO or a device would hang the search or never end). The file is read blockSize bytes at a
// time (more for a longer line); tests make it small to cross many block boundaries.
constexpr std::size_t kDefaultBlockSize = 256 * 1024;
WordList LoadWordList(const std::string& fileName, std::size_t blockSize = kDefaultBlockSize);

// Reads a list from an open stream, such as standard input: a pipe, a terminal or a redirected
// file, read once from where it stands. name goes into error messages.
WordList StreamWordList(FileDescriptor input, const std::string& name,
                        std::size_t blockSize = kDefaultBlockSize);
