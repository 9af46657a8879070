// Reads a list one block after another in the caller's thread, carrying each block's unfinished
// entry to the front of the next: for pipes and terminals, which can only be read in order, and
// for files too small to share out.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "search/scanned_block.h"

class SequentialBlocks : public BlockSource {
public:
    // Reads fd, which must stay open for this object's life, up to blockSize bytes at a time.
    SequentialBlocks(int fd, std::size_t blockSize, const ByteSet& allowed, std::size_t maxLength);
    const ScannedBlock& next() override;

private:
    struct Slot {
        std::vector<char> bytes;  // room for the carried entry, the block, padding
        ScannedBlock block;
    };

    int fd_;
    std::size_t blockSize_;
    ByteSet allowed_;
    std::size_t maxLength_;
    // Two slots take turns: the block before still holds the carried entry.
    std::array<Slot, 2> slots_;
    std::size_t filled_ = 0;
    ScanState scan_;
    std::string_view carried_;
};
