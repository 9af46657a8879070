// Blocks read at their own offsets and scanned on whichever thread is free.
//
// A block is scanned without the blocks before it. The byte before it is read too: it tells
// whether the first entry starts with the block (after a break, clean so far) or runs in from
// the block before (left to that block), and whether a leading LF pairs with a CR. The entry
// that runs on past the block's end belongs to the block: it is followed into the bytes read
// after the block, and further reads if it is long, up to its break, the end of the file, a
// byte outside the set, or more than maxLength bytes.
#include "search/parallel_blocks.h"

#include <pthread.h>
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <system_error>

#include "search/window_bits.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace {

constexpr std::size_t kLargestOverlap = 4096;

void CpuRelax() {
#if defined(__x86_64__) || defined(__i386__)
    _mm_pause();
#else
    std::this_thread::yield();
#endif
}

// Blocks change hands every few tens of microseconds. Spinning for up to a millisecond catches
// a hand-over without a trip through the kernel on either side (a sleeping waiter costs the
// other thread a system call to wake it); a longer wait sleeps.
template <class Ready>
void WaitUntil(const std::atomic<std::uint32_t>& counter, Ready ready) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(1);
    for (int spin = 1;; ++spin) {
        if (ready()) return;
        CpuRelax();
        if (spin % 64 == 0 && std::chrono::steady_clock::now() > giveUp) break;
    }
    for (;;) {
        const std::uint32_t seen = counter.load(std::memory_order_acquire);
        if (ready()) return;
        counter.wait(seen, std::memory_order_acquire);
    }
}

// Reads up to size bytes at offset, fewer only at the end of the file. -1 when a read fails.
ssize_t ReadAt(int fd, char* at, std::size_t size, off_t offset) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = pread(fd, at + done, size - done, offset + static_cast<off_t>(done));
        if (n < 0) {
            if (errno == EINTR) continue;
            return -1;
        }
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    return static_cast<ssize_t>(done);
}

bool IsBreak(char c) { return c == '\r' || c == '\n' || c == '\0'; }

// The processors this process may run on other than the caller's: where the helper goes. Left
// to itself, the scheduler wakes each thread where the other ran, and the two take turns on one
// processor while the other idles. False when there is no other.
bool OtherProcessors(cpu_set_t& others) {
    const int current = sched_getcpu();
    if (current < 0 || sched_getaffinity(0, sizeof others, &others) != 0) return false;
    CPU_CLR(current, &others);
    return CPU_COUNT(&others) > 0;
}

}  // namespace

ParallelBlocks::ParallelBlocks(int fd, std::size_t blockSize, const ByteSet& allowed,
                               std::size_t maxLength)
    : fd_(fd),
      blockSize_(std::max<std::size_t>(blockSize, 1)),
      overlap_(std::min(blockSize_, kLargestOverlap)),
      allowed_(allowed),
      maxLength_(maxLength),
      slots_(std::make_unique<Slot[]>(kSlots)) {
    // With one processor, or no second thread to be had, the caller reads every block itself.
    cpu_set_t others;
    if (!OtherProcessors(others)) return;
    try {
        helper_ = std::thread(&ParallelBlocks::help, this);
        pthread_setaffinity_np(helper_.native_handle(), sizeof others, &others);
    } catch (const std::system_error&) {
    }
}

ParallelBlocks::~ParallelBlocks() {
    if (!helper_.joinable()) return;
    stop_.store(true, std::memory_order_release);
    release();  // wakes a helper waiting for a free slot
    helper_.join();
}

void ParallelBlocks::release() {
    released_.fetch_add(1, std::memory_order_release);
    released_.notify_one();
}

// Hands out block taken_, reading blocks itself while the helper has not filled it.
const ScannedBlock& ParallelBlocks::next() {
    if (held_) release();
    held_ = true;
    Slot& slot = slots_[taken_ % kSlots];
    const auto ready = [&] {
        return slot.filledBlock.load(std::memory_order_acquire) == taken_ + 1;
    };
    while (!ready()) {
        if (!fillNextFree()) WaitUntil(slot.filledBlock, ready);
    }
    ++taken_;
    return slot.block;
}

// Claims the next block that has a free slot and is not past the end of the text, and fills it.
// False when there is none.
bool ParallelBlocks::fillNextFree() {
    std::uint32_t k = claimed_.load(std::memory_order_acquire);
    do {
        if (k - released_.load(std::memory_order_acquire) >= kSlots) return false;
        if (k > lastBlock_.load(std::memory_order_acquire)) return false;
    } while (!claimed_.compare_exchange_weak(k, k + 1, std::memory_order_acq_rel));
    Slot& slot = slots_[k % kSlots];
    try {
        fill(k, slot);
    } catch (const std::bad_alloc&) {
        slot.block.stops.clear();
        slot.block.failed = slot.block.last = true;
    }
    if (slot.block.last) {
        std::uint32_t last = lastBlock_.load(std::memory_order_acquire);
        while (k < last && !lastBlock_.compare_exchange_weak(last, k, std::memory_order_acq_rel)) {
        }
    }
    slot.filledBlock.store(k + 1, std::memory_order_release);
    slot.filledBlock.notify_one();
    return true;
}

void ParallelBlocks::fill(std::uint32_t k, Slot& slot) {
    ScannedBlock& block = slot.block;
    block.stops.clear();
    block.extraEntry = {};
    block.last = block.failed = false;
    slot.extra.clear();
    const std::size_t before = k == 0 ? 0 : 1;
    const std::size_t wanted = before + blockSize_ + overlap_;
    if (slot.bytes.size() < wanted + kWindowSize) slot.bytes.resize(wanted + kWindowSize);
    char* text = slot.bytes.data();
    block.text = text;
    const off_t blockStart = static_cast<off_t>(k) * static_cast<off_t>(blockSize_);
    const ssize_t n = ReadAt(fd_, text, wanted, blockStart - static_cast<off_t>(before));
    if (n < 0) {
        block.failed = block.last = true;
        return;
    }
    const auto got = static_cast<std::size_t>(n);
    if (got <= before) {  // the file ended before the block: it was cut short while read
        block.last = true;
        return;
    }
    const std::size_t end = std::min(got, before + blockSize_);
    ScanState scan;
    scan.scanned = scan.begin = before;
    scan.clean = k == 0 || IsBreak(text[0]);
    scan.afterCr = k != 0 && text[0] == '\r';
    if (ScanBlock(text, end, allowed_, maxLength_, scan, block.stops)) {
        block.last = true;
        return;
    }
    // Nothing read past the block: the file ends with it.
    block.last = got == end;
    if (!scan.clean || scan.begin == end) return;
    bool endOfFile = got < wanted;

    // Follow the entry running on, first through the bytes read after the block.
    std::string& entry = slot.extra;
    entry.assign(text + scan.begin, end - scan.begin);
    const char* more = text + end;
    std::size_t moreSize = got - end;
    off_t offset = blockStart + static_cast<off_t>(got - before);
    std::vector<char> chunk;
    for (;;) {
        for (std::size_t i = 0; i < moreSize; ++i) {
            const char c = more[i];
            if (IsBreak(c)) {
                block.extraEntry = entry;
                return;
            }
            if (!allowed_.contains(static_cast<unsigned char>(c)) || entry.size() >= maxLength_) {
                return;
            }
            entry.push_back(c);
        }
        if (endOfFile) break;
        chunk.resize(blockSize_);
        const ssize_t read = ReadAt(fd_, chunk.data(), chunk.size(), offset);
        if (read < 0) {
            block.failed = block.last = true;
            return;
        }
        endOfFile = read == 0;
        more = chunk.data();
        moreSize = static_cast<std::size_t>(read);
        offset += read;
    }
    // The file ends without a break after the entry.
    block.last = true;
    block.extraEntry = entry;
}

// The helper: takes blocks until the text's end is known and passed, or this object goes.
void ParallelBlocks::help() {
    while (!stop_.load(std::memory_order_acquire)) {
        if (fillNextFree()) continue;
        if (claimed_.load(std::memory_order_acquire) > lastBlock_.load(std::memory_order_acquire))
            return;
        const std::uint32_t released = released_.load(std::memory_order_acquire);
        WaitUntil(released_, [&] {
            return stop_.load(std::memory_order_acquire) ||
                   released_.load(std::memory_order_acquire) != released;
        });
    }
}
