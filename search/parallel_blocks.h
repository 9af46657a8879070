// Reads and scans a large word-list file on two threads: the caller's and a helper. Each block
// is read at its own offset and scanned on its own, so either thread can take the next one; the
// caller still receives the blocks in file order.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "search/scanned_block.h"

class ParallelBlocks : public BlockSource {
public:
    // Reads fd, a regular file that must stay open for this object's life, in blocks of
    // blockSize bytes. Where the process may run on another processor, a second thread takes
    // blocks too.
    ParallelBlocks(int fd, std::size_t blockSize, const ByteSet& allowed, std::size_t maxLength);
    ~ParallelBlocks() override;
    ParallelBlocks(const ParallelBlocks&) = delete;
    ParallelBlocks& operator=(const ParallelBlocks&) = delete;

    const ScannedBlock& next() override;

    static constexpr std::uint32_t kSlots = 3;

private:
    struct Slot {
        // The byte before the block, the block, the first bytes after it, padding.
        std::vector<char> bytes;
        std::string extra;  // the entry running on into the next block
        ScannedBlock block;
        std::atomic<std::uint32_t> filledBlock{0};  // k + 1 once block k is in
    };

    bool fillNextFree();
    void fill(std::uint32_t k, Slot& slot);
    void help();
    void release();

    int fd_;
    std::size_t blockSize_;
    std::size_t overlap_;  // bytes read past a block for the entry running on
    ByteSet allowed_;
    std::size_t maxLength_;
    std::unique_ptr<Slot[]> slots_;

    // Blocks are claimed in order by either thread and released in order by the caller, so
    // block k may go into slot k % kSlots once k - released_ < kSlots.
    std::atomic<std::uint32_t> claimed_{0};
    std::atomic<std::uint32_t> released_{0};
    std::atomic<std::uint32_t> lastBlock_{UINT32_MAX};  // the first block known to end the text
    std::atomic<bool> stop_{false};
    std::uint32_t taken_ = 0;  // blocks handed to the caller
    bool held_ = false;        // the caller still reads block taken_ - 1
    std::thread helper_;
};
