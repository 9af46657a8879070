// Finds, 64 bytes at a time, where the line breaks are and which bytes lie outside a set: the
// word-list reader's inner loop, in vector instructions where the processor has them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "search/byte_set.h"

constexpr std::size_t kWindowSize = 64;

// Bit i of each mask describes byte i of the window.
struct WindowBits {
    std::uint64_t crs = 0;
    std::uint64_t lfs = 0;
    std::uint64_t nuls = 0;
    std::uint64_t foreign = 0;  // not in the allowed set (break bytes included)
};

struct ScanState;
struct ScanStop;

// Reads exactly kWindowSize bytes from p.
WindowBits FindWindowBits(const char* p, const ByteSet& allowed);

// The reader's loop (window_scan.h) compiled for the chosen instruction set: scans from
// state.scanned to end and stops at the first window with ends of clean entries or a NUL.
ScanStop ScanWindows(const char* buffer, std::size_t end, const ByteSet& allowed,
                     std::size_t maxLength, ScanState& state);

// The instruction sets the scan can use. The best the processor has is chosen once; tests set
// each in turn to check that they agree. The set, not only the processor, can send a scan to a
// lower level: the AVX paths look bytes up in the set's nibble classes, so the whole set (no
// lookup needed) and a set of more than 8 high nibbles (no exact classes) go to SSE2, and SSE2
// compares member by member, so a set of more than 16 members goes to the plain version.
enum class VectorLevel { kPortable, kSse2, kAvx2, kAvx512 };
VectorLevel BestVectorLevel();
void UseVectorLevel(VectorLevel level);
