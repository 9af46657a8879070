// Opens word-list files safely and splits their text into entries block by block.
#include "search/word_list.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "search/ef_open_error.h"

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
    return WordList(std::move(file), fileName, std::max<std::size_t>(blockSize, 1),
                    WordList::Version{info.st_size, info.st_mtim});
}

WordList StreamWordList(FileDescriptor input, const std::string& name, std::size_t blockSize) {
    return WordList(std::move(input), name, std::max<std::size_t>(blockSize, 1), std::nullopt);
}

WordList::WordList(FileDescriptor file, std::string fileName, std::size_t blockSize,
                   std::optional<Version> version)
    : file_(std::move(file)),
      fileName_(std::move(fileName)),
      blockSize_(blockSize),
      version_(version) {}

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

// The scan stops at windows with the ends of entries made only of allowed bytes; only those
// entries are looked at one by one.
std::optional<std::string_view> WordList::next(const ByteSet& allowed, std::size_t maxLength) {
    while (!ended_) {
        while (window_.cleanEnds != 0) {
            const auto bit = static_cast<std::size_t>(std::countr_zero(window_.cleanEnds));
            window_.cleanEnds = WithoutLowestBit(window_.cleanEnds);
            const std::size_t at = window_.windowStart + bit;
            const std::uint64_t breaksBefore = window_.breaks & LowBits(bit);
            const std::size_t start =
                breaksBefore ? window_.windowStart + PastHighest(breaksBefore) : scan_.begin;
            const char* data = buffer_.data();
            // A NUL ends the text; the part of its line before it is the last entry.
            if (data[at] == '\0' && start == at) continue;
            if (at - start > maxLength) continue;
            return std::string_view(data + start, at - start);
        }
        if (window_.found) {
            if (window_.breaks != 0)
                scan_.begin = window_.windowStart + PastHighest(window_.breaks);
            if (window_.nul) {
                checkUnchanged();
                break;
            }
            window_ = {};
        }
        // An entry that can no longer be passed on need not be kept in the buffer.
        if (!scan_.clean || scan_.scanned - scan_.begin > maxLength) {
            scan_.clean = false;
            scan_.begin = scan_.scanned;
        }
        if (scan_.scanned < end_) {
            window_ = ScanWindows(buffer_.data(), end_, allowed, maxLength, scan_);
            continue;
        }
        if (refill()) continue;
        checkUnchanged();
        // The text ends without a final break: what is left is the last entry, if anything.
        ended_ = true;
        if (scan_.clean && scan_.begin < end_) {
            return std::string_view(buffer_.data() + scan_.begin, end_ - scan_.begin);
        }
    }
    ended_ = true;
    return std::nullopt;
}

// Moves the unfinished entry to the front of the buffer (growing it when the entry fills it)
// and reads more after it. False at the end of the file.
bool WordList::refill() {
    if (endOfFile_) return false;
    const std::size_t kept = end_ - scan_.begin;
    const std::size_t capacity = buffer_.empty() ? 0 : buffer_.size() - kWindowSize;
    if (capacity == 0) {
        buffer_.resize(blockSize_ + kWindowSize);
    } else if (kept == capacity) {
        buffer_.resize(capacity * 2 + kWindowSize);
    }
    if (scan_.begin != 0) std::memmove(buffer_.data(), buffer_.data() + scan_.begin, kept);
    scan_.scanned -= scan_.begin;
    scan_.begin = 0;
    end_ = kept;
    for (;;) {
        const ssize_t n =
            read(file_.get(), buffer_.data() + end_, buffer_.size() - kWindowSize - end_);
        if (n > 0) {
            end_ += static_cast<std::size_t>(n);
            return true;
        }
        if (n == 0) {
            endOfFile_ = true;
            return false;
        }
        if (errno != EINTR) throw std::runtime_error("Cannot read file " + fileName_);
    }
}
