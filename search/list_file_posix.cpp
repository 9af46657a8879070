// List files on POSIX systems (POSIX.1-2008: nanosecond stamps, O_CLOEXEC), with flock, which
// Linux and the BSDs have.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>

#include "search/ef_open_error.h"
#include "search/list_file.h"

namespace {

std::uint64_t Nanoseconds(const timespec& t) {
    return static_cast<std::uint64_t>(t.tv_sec) * 1000000000u +
           static_cast<std::uint64_t>(t.tv_nsec);
}

ListFile::Identity IdentityOf(const struct stat& info) {
    return {.volume = static_cast<std::uint64_t>(info.st_dev),
            .file = static_cast<std::uint64_t>(info.st_ino)};
}

ListFile::Fingerprint FingerprintOf(const struct stat& info) {
    return {.size = static_cast<std::uint64_t>(info.st_size),
            .modified = Nanoseconds(info.st_mtim),
            .statusChanged = Nanoseconds(info.st_ctim),
            .identity = IdentityOf(info)};
}

// Linux stamps a change with the kernel's coarse clock; elsewhere the ordinary clock stands in.
#ifdef CLOCK_REALTIME_COARSE
constexpr clockid_t kStampClock = CLOCK_REALTIME_COARSE;
#else
constexpr clockid_t kStampClock = CLOCK_REALTIME;
#endif

// File systems stamp a change with that clock, so two writes within one tick of it leave the
// same stamps, and a rewrite at the same size could go unseen. A file stamped in the current
// tick is therefore read only once the tick has passed: any later write moves the stamps. File
// systems with coarser stamps than the tick (FAT's 2 s) keep that gap. True when it had to wait.
bool WaitedUntilTheStampsAreOld(const struct stat& info) {
    const std::uint64_t newest = std::max(Nanoseconds(info.st_mtim), Nanoseconds(info.st_ctim));
    timespec now{};
    timespec tick{};
    clock_gettime(kStampClock, &now);
    if (Nanoseconds(now) > newest || clock_getres(kStampClock, &tick) != 0) return false;
    // A few ticks at most: a stamp further ahead comes from another clock, and later writes
    // stamped by this one will differ from it anyway.
    for (int ticks = 0; ticks < 3 && Nanoseconds(now) <= newest; ++ticks) {
        nanosleep(&tick, nullptr);
        clock_gettime(kStampClock, &now);
    }
    return true;
}

}  // namespace

ListFile ListFile::Open(const std::string& name) {
    // O_NONBLOCK keeps open() from waiting on a FIFO with no writer; the type check below then
    // turns everything but a regular file away.
    const int fd = open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    ListFile file(fd, name, std::nullopt);
    struct stat info {};
    if (fd < 0 || fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) throw EFOpenError(name);
    // Linux has no share modes: a shared advisory lock is the nearest to "others may read but
    // not write". A writer holding an exclusive lock makes the file unopenable, as a file held
    // open for writing would be; file systems without locks are read regardless.
    // O_NONBLOCK stays: reading a regular file never waits on it.
    if (flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK) throw EFOpenError(name);
    if (WaitedUntilTheStampsAreOld(info) && fstat(fd, &info) != 0) throw EFOpenError(name);
    file.opened_ = FingerprintOf(info);
    file.unread_ = static_cast<std::uint64_t>(info.st_size);
    return file;
}

ListFile ListFile::StandardInput() {
    return ListFile(fcntl(0, F_DUPFD_CLOEXEC, 0), "(standard input)", std::nullopt);
}

void ListFile::Close(std::intptr_t handle) {
    close(static_cast<int>(handle));  // also drops the lock
}

std::optional<std::size_t> ListFile::read(char* buffer, std::size_t capacity) {
    if (opened_) capacity = static_cast<std::size_t>(std::min<std::uint64_t>(capacity, unread_));
    if (capacity == 0) return 0;
    const ssize_t n = ::read(static_cast<int>(handle_), buffer, capacity);
    if (n < 0 && errno == EINTR) return std::nullopt;
    // A file that ends before its size at open was cut short by a writer.
    if (n < 0 || (n == 0 && opened_)) failRead();
    unread_ -= std::min<std::uint64_t>(unread_, static_cast<std::uint64_t>(n));
    return static_cast<std::size_t>(n);
}

void ListFile::checkUnchanged() const {
    if (!opened_) return;
    struct stat now {};
    struct stat named {};
    if (fstat(static_cast<int>(handle_), &now) != 0 || FingerprintOf(now) != *opened_ ||
        stat(name_.c_str(), &named) != 0 || IdentityOf(named) != opened_->identity) {
        failRead();
    }
}
