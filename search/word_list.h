// Word-list files: which file holds which language, and reading one entry by entry.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "search/byte_set.h"
#include "search/file_descriptor.h"
#include "search/scanned_block.h"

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
    // The blocks of the file are judged ahead, by the filter of the first call, so every call on
    // one list must pass the same filter.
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
             std::optional<Version> version, bool shareOut);

    void checkUnchanged() const;

    FileDescriptor file_;  // closing it also drops the lock
    std::string fileName_;
    std::size_t blockSize_;
    std::optional<Version> version_;
    bool shareOut_;  // blocks may be read out of order, by two threads
    // Made by the first call, which brings the filter; stops reading before the file closes.
    std::unique_ptr<BlockSource> blocks_;
    const ScannedBlock* block_ = nullptr;  // the block being passed on
    std::size_t nextStop_ = 0;             // its first window not yet looked at
    bool extraPassed_ = false;             // its extra entry has been passed on
    // The window being passed on; its clean ends are cleared as they are passed on.
    ScanStop window_;
    bool ended_ = false;
};

// Opens the file named exactly as given (relative names against the working directory) for
// reading, holding a shared lock so that a writer that locks the file is kept out. Raises
// EFOpenError when the file is missing, unreadable, locked by a writer, or not a regular file
// (a FIFO or a device would hang the search or never end). The file is read blockSize bytes at a
// time; a file of several blocks is read and scanned on two threads where there are two
// processors. Tests make blocks small to cross many block boundaries.
constexpr std::size_t kDefaultBlockSize = 256 * 1024;
WordList LoadWordList(const std::string& fileName, std::size_t blockSize = kDefaultBlockSize);

// Reads a list from an open stream, such as standard input: a pipe, a terminal or a redirected
// file, read once from where it stands. name goes into error messages.
WordList StreamWordList(FileDescriptor input, const std::string& name,
                        std::size_t blockSize = kDefaultBlockSize);
