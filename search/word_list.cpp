// Opens word-list files safely and splits their text into entries block by block.
#include "word_list.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "ef_open_error.h"

namespace {

constexpr std::size_t kBlockSize = 256 * 1024;

bool IsBreakOrNul(char c) { return c == '\n' || c == '\r' || c == '\0'; }

const char* FindBreakOrNul(const char* p, const char* end) {
    for (; p < end; ++p) {
        if (static_cast<unsigned char>(*p) <= '\r' && IsBreakOrNul(*p)) return p;
    }
    return end;
}

}  // namespace

std::string WordListFor(int languageIndex) { return languageIndex == 0 ? "Lib.RUS" : "Lib.ENG"; }

WordList LoadWordList(const std::string& fileName) {
    // O_NONBLOCK keeps open() from waiting on a FIFO with no writer; the type check below then
    // turns everything but a regular file away.
    const int fd = open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) throw EFOpenError(fileName);
    WordList list(fd, fileName);
    struct stat info{};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) throw EFOpenError(fileName);
    // Linux has no share modes: a shared advisory lock is the nearest to "others may read but
    // not write". A writer holding an exclusive lock makes the file unopenable, as a file held
    // open for writing would be; file systems without locks are read regardless.
    if (flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK) throw EFOpenError(fileName);
    const int flags = fcntl(fd, F_GETFL);
    if (flags >= 0) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return list;
}

WordList::WordList(int fd, std::string fileName) : fd_(fd), fileName_(std::move(fileName)) {}

WordList::WordList(WordList&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      fileName_(std::move(other.fileName_)),
      buffer_(std::move(other.buffer_)),
      begin_(other.begin_),
      scanned_(other.scanned_),
      end_(other.end_),
      endOfFile_(other.endOfFile_),
      ended_(other.ended_) {}

WordList& WordList::operator=(WordList&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) close(fd_);
        fd_ = std::exchange(other.fd_, -1);
        fileName_ = std::move(other.fileName_);
        buffer_ = std::move(other.buffer_);
        begin_ = other.begin_;
        scanned_ = other.scanned_;
        end_ = other.end_;
        endOfFile_ = other.endOfFile_;
        ended_ = other.ended_;
    }
    return *this;
}

WordList::~WordList() {
    if (fd_ >= 0) close(fd_);  // closing also drops the lock
}

std::optional<std::string_view> WordList::next() {
    while (!ended_) {
        const char* data = buffer_.data();
        const char* entry = data + begin_;
        const char* stop = FindBreakOrNul(entry + scanned_, data + end_);
        if (stop == data + end_) {
            scanned_ = end_ - begin_;
            if (refill()) continue;
            // The text ends without a final break: what is left is the last entry, if anything.
            ended_ = true;
            if (scanned_ == 0) return std::nullopt;
            return std::string_view(entry, scanned_);
        }
        const std::size_t length = static_cast<std::size_t>(stop - entry);
        if (*stop == '\0') {
            // A NUL ends the text; the part of its line before it is the last entry.
            ended_ = true;
            if (length == 0) return std::nullopt;
            return std::string_view(entry, length);
        }
        std::size_t breakLength = 1;
        if (*stop == '\r') {
            if (stop + 1 == data + end_) {
                // Whether an LF follows is in the next block.
                scanned_ = length;
                if (refill()) continue;
            } else if (stop[1] == '\n') {
                breakLength = 2;
            }
        }
        begin_ += length + breakLength;
        scanned_ = 0;
        return std::string_view(entry, length);
    }
    return std::nullopt;
}

// Moves the unfinished entry to the front of the buffer (growing it when the entry fills it)
// and reads more after it. False at the end of the file.
bool WordList::refill() {
    if (endOfFile_) return false;
    const std::size_t kept = end_ - begin_;
    if (buffer_.empty()) {
        buffer_.resize(kBlockSize);
    } else if (kept == buffer_.size()) {
        buffer_.resize(buffer_.size() * 2);
    }
    if (begin_ != 0) std::memmove(buffer_.data(), buffer_.data() + begin_, kept);
    begin_ = 0;
    end_ = kept;
    for (;;) {
        const ssize_t n = read(fd_, buffer_.data() + end_, buffer_.size() - end_);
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
