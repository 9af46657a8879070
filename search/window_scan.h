// The word-list reader's inner loop: finds, window after window, the ends of entries made only
// of allowed bytes. Included once for each instruction set, with that set's way of finding a
// window's bits, so that the whole loop is compiled for it and runs without calls.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

#include "search/window_bits.h"

// The reader's state between windows.
struct ScanState {
    std::size_t scanned = 0;  // end of the windows looked at so far
    std::size_t begin = 0;    // start of the entry that runs into the next window
    bool clean = true;        // that entry holds only allowed bytes so far
    bool afterCr = false;     // the last byte scanned is a CR
};

// The window the scan stopped at: one with ends of clean entries, or one that holds a NUL, where
// the text ends. Nothing found means the scan reached the end of the bytes read.
struct ScanStop {
    bool found = false;
    std::size_t windowStart = 0;
    std::size_t entryStart = 0;   // start of the entry that runs into the window
    std::uint64_t breaks = 0;     // CR, LF and NUL, up to the first NUL
    std::uint64_t cleanEnds = 0;  // breaks that end a clean entry
    bool nul = false;
};

namespace window_scan {

inline std::uint64_t LowBits(std::size_t count) {
    return count >= kWindowSize ? ~std::uint64_t{0} : (std::uint64_t{1} << count) - 1;
}

// Position just past the highest set bit.
inline std::size_t PastHighest(std::uint64_t bits) {
    return kWindowSize - static_cast<std::size_t>(std::countl_zero(bits));
}

// Scans buffer from state.scanned to end, a window at a time, with bitsOf(p) giving the bits of
// the 64 bytes at p; the buffer must have a window's room past end. Windows whose entries are
// not clean, or run longer than maxLength, are passed over here, their state kept in registers.
//
// In a window, let M mark the breaks and the foreign bytes. Adding 1 to ~M just after each
// break, and at the window's start when the entry running in is clean so far, makes a carry
// run up through the entry's allowed bytes (the 1s of ~M) to the next position in M. Where
// that position is a break, the carry lands there, and the entry between the two is clean.
// Where it is a foreign byte, the carry stops short of the break. For the window AB\r\nC#D\nE,
// with # foreign and the entry running in clean (bit 0 is the window's first byte, on the left):
//
//     window        A B \r \n C # D \n E . . .
//     breaks        0 0 1  1  0 0 0 1  0 0 0 0
//     foreign       0 0 0  0  0 1 0 0  0 0 0 0
//     ~M            1 1 0  0  1 0 1 0  1 1 1 1
//     breaks << 1   0 0 0  1  1 0 0 0  1 0 0 0
//     reached       0 0 1  1  0 1 1 0  0 0 0 0   = ~M + (breaks << 1) + clean, carry out 1
//     cleanEnds     0 0 1  0  0 0 0 0  0 0 0 0   = reached & breaks & ~(LF of a CR LF)
//
// AB is clean; the LF of the CR LF pair ends no entry; C#D is not clean; the carry out of the
// top says that the entry E running on is clean so far. When the window's last byte is a
// break, no carry comes out, yet the next entry starts with the next window and is clean so
// far: so a break in the top bit counts as a carry out too.
template <class BitsOf>
[[gnu::always_inline]] inline ScanStop ScanWindowsWith(const char* buffer, std::size_t end,
                                                       std::size_t maxLength, ScanState& state,
                                                       BitsOf bitsOf) {
    std::size_t scanned = state.scanned;
    std::size_t begin = state.begin;
    bool clean = state.clean;
    bool afterCr = state.afterCr;
    ScanStop stop;
    while (scanned < end) {
        const WindowBits bits = bitsOf(buffer + scanned);
        std::size_t count = end - scanned < kWindowSize ? end - scanned : kWindowSize;
        std::uint64_t window = LowBits(count);
        const std::uint64_t nuls = bits.nuls & window;
        if (nuls != 0) {  // the text ends at the first NUL
            count = static_cast<std::size_t>(std::countr_zero(nuls)) + 1;
            window = LowBits(count);
        }
        const std::uint64_t breaks = (bits.crs | bits.lfs | bits.nuls) & window;
        // The LF of a CR LF pair is a break that ends no entry.
        const std::uint64_t pairedLfs = bits.lfs & ((bits.crs << 1) | std::uint64_t{afterCr});
        const std::uint64_t foreign = bits.foreign & window & ~breaks;
        std::uint64_t reached = 0;
        const bool carry1 = __builtin_add_overflow(~(breaks | foreign), breaks << 1, &reached);
        const bool carry2 = __builtin_add_overflow(reached, std::uint64_t{clean}, &reached);
        const std::uint64_t cleanEnds = reached & breaks & ~pairedLfs;
        const std::size_t start = scanned;
        scanned += count;
        afterCr = (bits.crs >> (count - 1)) & 1;
        clean = carry1 || carry2 || (breaks >> 63) != 0;
        if (cleanEnds != 0 || nuls != 0) {
            stop = {true, start, begin, breaks, cleanEnds, nuls != 0};
            break;
        }
        // No entry to pass on: step past the window's breaks, and give up an entry that has
        // grown too long or holds a foreign byte.
        if (breaks != 0) begin = start + PastHighest(breaks);
        if (!clean || scanned - begin > maxLength) {
            clean = false;
            begin = scanned;
        }
    }
    state = {scanned, begin, clean, afterCr};
    return stop;
}

}  // namespace window_scan
