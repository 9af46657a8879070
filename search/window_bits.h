// Finds, 64 bytes at a time, where the line breaks are and which bytes lie outside a set: the
// word-list reader's inner loop, in vector instructions where the processor has them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "byte_set.h"

constexpr std::size_t kWindowSize = 64;

// Bit i of each mask describes byte i of the window.
struct WindowBits {
    std::uint64_t crs = 0;
    std::uint64_t lfs = 0;
    std::uint64_t nuls = 0;
    std::uint64_t foreign = 0;  // not in the allowed set (break bytes included)
};

// Reads exactly kWindowSize bytes from p.
WindowBits FindWindowBits(const char* p, const ByteSet& allowed);

// The instruction sets FindWindowBits can use. It picks the best the processor has; tests set
// each in turn to check that they agree.
enum class VectorLevel { kPortable, kSse2, kAvx2 };
VectorLevel BestVectorLevel();
void UseVectorLevel(VectorLevel level);
