// One block after another, the unfinished entry carried over.
#include "search/sequential_blocks.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "search/window_bits.h"

namespace {

// A carried entry that fits here goes in front of the next block without moving the block.
constexpr std::size_t kLargestHeadroom = 4096;

}  // namespace

SequentialBlocks::SequentialBlocks(int fd, std::size_t blockSize, const ByteSet& allowed,
                                   std::size_t maxLength)
    : fd_(fd),
      blockSize_(std::max<std::size_t>(blockSize, 1)),
      allowed_(allowed),
      maxLength_(maxLength) {}

// Puts the carried entry in front of what one read gives (a pipe may give little at a time),
// then scans on from where the last block stopped, positions now relative to the new text.
const ScannedBlock& SequentialBlocks::next() {
    Slot& slot = slots_[filled_++ % slots_.size()];
    ScannedBlock& block = slot.block;
    block.stops.clear();
    block.extraEntry = {};
    const std::size_t kept = carried_.size();
    const std::size_t front = std::max(std::min(blockSize_, kLargestHeadroom), kept);
    if (slot.bytes.size() < front + blockSize_ + kWindowSize) {
        slot.bytes.resize(front + blockSize_ + kWindowSize);
    }
    char* text = slot.bytes.data() + front - kept;
    if (kept != 0) std::memcpy(text, carried_.data(), kept);
    block.text = text;
    carried_ = {};
    ssize_t n;
    do {
        n = read(fd_, text + kept, blockSize_);
    } while (n < 0 && errno == EINTR);
    if (n < 0) {
        block.failed = block.last = true;
        return block;
    }
    const std::size_t end = kept + static_cast<std::size_t>(n);
    scan_.scanned = kept;
    scan_.begin = 0;
    if (n == 0) {
        block.last = true;
        if (scan_.clean && kept != 0) block.extraEntry = {text, kept};
        return block;
    }
    block.last = ScanBlock(text, end, allowed_, maxLength_, scan_, block.stops);
    carried_ = {text + scan_.begin, end - scan_.begin};
    return block;
}
