// Opens word-list files safely and splits their text into entries block by block.
#include "word_list.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "ef_open_error.h"
#include "window_bits.h"

namespace {

constexpr std::size_t kWindow = kWindowSize;

std::uint64_t LowBits(std::size_t count) {
    return count >= kWindow ? ~std::uint64_t{0} : (std::uint64_t{1} << count) - 1;
}

// Position just past the highest set bit.
std::size_t PastHighest(std::uint64_t bits) {
    return kWindow - static_cast<std::size_t>(__builtin_clzll(bits));
}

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

// Each window yields the bits of its entries' ends that hold only allowed bytes; only those
// entries are looked at one by one.
std::optional<std::string_view> WordList::next(const ByteSet& allowed, std::size_t maxLength) {
    while (!ended_) {
        while (cleanEnds_ != 0) {
            const std::size_t bit = static_cast<std::size_t>(__builtin_ctzll(cleanEnds_));
            cleanEnds_ &= cleanEnds_ - 1;
            const std::size_t at = windowStart_ + bit;
            const std::uint64_t breaksBefore = windowBreaks_ & LowBits(bit);
            const std::size_t start =
                breaksBefore ? windowStart_ + PastHighest(breaksBefore) : begin_;
            const char* data = buffer_.data();
            // A NUL ends the text; the part of its line before it is the last entry.
            if (data[at] == '\0' && start == at) continue;
            if (at - start > maxLength) continue;
            return std::string_view(data + start, at - start);
        }
        if (windowBreaks_ != 0) begin_ = windowStart_ + PastHighest(windowBreaks_);
        windowBreaks_ = 0;
        if (nulInWindow_) {
            checkUnchanged();
            break;
        }
        // An entry that can no longer be passed on need not be kept in the buffer.
        if (!clean_ || scanned_ - begin_ > maxLength) {
            clean_ = false;
            begin_ = scanned_;
        }
        if (scanned_ < end_) {
            scanWindow(allowed);
            continue;
        }
        if (refill()) continue;
        checkUnchanged();
        // The text ends without a final break: what is left is the last entry, if anything.
        ended_ = true;
        if (clean_ && begin_ < end_)
            return std::string_view(buffer_.data() + begin_, end_ - begin_);
    }
    ended_ = true;
    return std::nullopt;
}

// Finds the ends of the window's entries that hold only allowed bytes. With M the positions of
// breaks and foreign bytes, adding 1 just after each break (and at the start when the entry
// running in is clean) to ~M carries up to the next position in M: where that is a break, the
// entry between the two is clean. The carry out of the top says whether the entry running on
// is clean so far.
void WordList::scanWindow(const ByteSet& allowed) {
    const char* p = buffer_.data() + scanned_;
    std::size_t count = std::min(kWindow, end_ - scanned_);
    const WindowBits bits = FindWindowBits(p, allowed);
    std::uint64_t window = LowBits(count);
    if (const std::uint64_t nuls = bits.nuls & window; nuls != 0) {
        count = static_cast<std::size_t>(__builtin_ctzll(nuls)) + 1;
        window = LowBits(count);
        nulInWindow_ = true;
    }
    const std::uint64_t breaks = (bits.crs | bits.lfs | bits.nuls) & window;
    // The LF of a CR LF pair is a break that ends no entry.
    const std::uint64_t pairedLfs = bits.lfs & ((bits.crs << 1) | std::uint64_t{afterCr_});
    const std::uint64_t foreign = bits.foreign & window & ~breaks;
    std::uint64_t reached = 0;
    const bool carry1 = __builtin_add_overflow(~(breaks | foreign), breaks << 1, &reached);
    const bool carry2 = __builtin_add_overflow(reached, std::uint64_t{clean_}, &reached);

    windowStart_ = scanned_;
    windowBreaks_ = breaks;
    cleanEnds_ = reached & breaks & ~pairedLfs;
    afterCr_ = (bits.crs >> (count - 1)) & 1;
    clean_ = carry1 || carry2 || (breaks >> 63) != 0;
    scanned_ += count;
}

// Moves the unfinished entry to the front of the buffer (growing it when the entry fills it)
// and reads more after it. False at the end of the file.
bool WordList::refill() {
    if (endOfFile_) return false;
    const std::size_t kept = end_ - begin_;
    const std::size_t capacity = buffer_.empty() ? 0 : buffer_.size() - kWindow;
    if (capacity == 0) {
        buffer_.resize(blockSize_ + kWindow);
    } else if (kept == capacity) {
        buffer_.resize(capacity * 2 + kWindow);
    }
    if (begin_ != 0) std::memmove(buffer_.data(), buffer_.data() + begin_, kept);
    scanned_ -= begin_;
    begin_ = 0;
    end_ = kept;
    for (;;) {
        const ssize_t n = read(file_.get(), buffer_.data() + end_, buffer_.size() - kWindow - end_);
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
