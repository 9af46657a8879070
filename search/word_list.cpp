// Opens word-list files safely and splits their text into entries block by block.
#include "search/word_list.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <stdexcept>
#include <utility>

#include "search/ef_open_error.h"
#include "search/parallel_blocks.h"
#include "search/sequential_blocks.h"

namespace {

using window_scan::LowBits;
using window_scan::PastHighest;

// Removes the lowest set bit: the next clean end has been passed on.
std::uint64_t WithoutLowestBit(std::uint64_t bits) { return bits & (bits - 1); }

}  // namespace

std::string WordListFor(int languageIndex) { return languageIndex == 0 ? "Lib.RUS" : "Lib.ENG"; }

WordList LoadWordList(const std::string& fileName, std::size_t blockSize) {
    // O_NONBLOCK keeps open() from waiting on a FIFO with no writer; the type check below then
    // turns everything but a regular file away.
    FileDescriptor file(open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    const int fd = file.get();
    struct stat info {};
    if (fd < 0 || fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) throw EFOpenError(fileName);
    // Linux has no share modes: a shared advisory lock is the nearest to "others may read but
    // not write". A writer holding an exclusive lock makes the file unopenable, as a file held
    // open for writing would be; file systems without locks are read regardless.
    if (flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK) throw EFOpenError(fileName);
    const int flags = fcntl(fd, F_GETFL);
    if (flags >= 0) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    // Sharing the blocks out pays only over several of them; a smaller file is read in one
    // block no bigger than itself, which saves allocating and clearing a whole block.
    const auto size = static_cast<std::size_t>(info.st_size);
    const bool shareOut = size / 4 >= blockSize;
    if (!shareOut) blockSize = std::min(blockSize, size + 1);
    return WordList(std::move(file), fileName, blockSize,
                    WordList::Version{info.st_size, info.st_mtim}, shareOut);
}

// A pipe or a terminal can only be read in order, in the caller's thread: a read there may wait
// for ever, and a helper thread could then not be stopped.
WordList StreamWordList(FileDescriptor input, const std::string& name, std::size_t blockSize) {
    return WordList(std::move(input), name, blockSize, std::nullopt, false);
}

WordList::WordList(FileDescriptor file, std::string fileName, std::size_t blockSize,
                   std::optional<Version> version, bool shareOut)
    : file_(std::move(file)),
      fileName_(std::move(fileName)),
      blockSize_(blockSize),
      version_(version),
      shareOut_(shareOut) {}

// The list is read in pieces, so a writer that takes no lock could change it between them. A
// write or truncation moves the size or the modification time; then the entries passed on may
// mix two states of the file, and the search must fail rather than report them. A file
// replaced by renaming another over it is no concern: the open descriptor still reads the old.
void WordList::checkUnchanged() const {
    if (!version_) return;
    struct stat info {};
    if (fstat(file_.get(), &info) != 0 || info.st_size != version_->size ||
        info.st_mtim.tv_sec != version_->modified.tv_sec ||
        info.st_mtim.tv_nsec != version_->modified.tv_nsec) {
        throw std::runtime_error("Cannot read file " + fileName_);
    }
}

std::optional<std::string_view> WordList::next() {
    static const ByteSet all = ByteSet::All();
    return next(all, SIZE_MAX);
}

// Blocks come scanned: only the windows with ends of entries made only of allowed bytes are
// looked at here, entry by entry.
std::optional<std::string_view> WordList::next(const ByteSet& allowed, std::size_t maxLength) {
    if (!blocks_ && shareOut_) {
        blocks_ = std::make_unique<ParallelBlocks>(file_.get(), blockSize_, allowed, maxLength);
    } else if (!blocks_) {
        blocks_ = std::make_unique<SequentialBlocks>(file_.get(), blockSize_, allowed, maxLength);
    }
    while (!ended_) {
        while (window_.cleanEnds != 0) {
            const auto bit = static_cast<std::size_t>(std::countr_zero(window_.cleanEnds));
            window_.cleanEnds = WithoutLowestBit(window_.cleanEnds);
            const std::size_t at = window_.windowStart + bit;
            const std::uint64_t breaksBefore = window_.breaks & LowBits(bit);
            const std::size_t start =
                breaksBefore ? window_.windowStart + PastHighest(breaksBefore) : window_.entryStart;
            const char* text = block_->text;
            // A NUL ends the text; the part of its line before it is the last entry.
            if (text[at] == '\0' && start == at) continue;
            if (at - start > maxLength) continue;
            return std::string_view(text + start, at - start);
        }
        if (block_ != nullptr && nextStop_ < block_->stops.size()) {
            window_ = block_->stops[nextStop_++];
            continue;
        }
        if (block_ != nullptr && !extraPassed_) {
            extraPassed_ = true;
            if (block_->failed) throw std::runtime_error("Cannot read file " + fileName_);
            // The whole text has been read: check it before the last entry goes.
            if (block_->last) checkUnchanged();
            if (!block_->extraEntry.empty()) return block_->extraEntry;
        }
        if (block_ != nullptr && block_->last) {
            ended_ = true;
            break;
        }
        block_ = &blocks_->next();
        nextStop_ = 0;
        extraPassed_ = false;
    }
    return std::nullopt;
}
