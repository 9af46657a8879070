// Letter counts packed side by side into the fields of one number, each field with a guard bit
// above its count, so that one subtraction tests every letter of a word at once. The letter
// test (letter_pool.cpp) packs a pool into one 128-bit number, the anagram search
// (anagrams.cpp) into 64-bit lanes.
#pragma once

#include <bit>
#include <cstdint>

// A field holding counts up to most is this many bits wide: the count's bits and the guard.
constexpr unsigned GuardedFieldWidth(std::uint64_t most) {
    return static_cast<unsigned>(std::bit_width(most)) + 1;
}

// What is left of a pool holds count + guard in each field; a word holds its counts alone. For
// the pool ABB and the word BBB (fields 3 bits wide, guard 100):
//
//     field                 B     A
//     left: count + guard   110   101
//     word BBB              011   000
//     left - word           011   101   B's guard is cleared: one B too many
//     word AB               001   001
//     left - word           101   100   both guards stand: AB fits, and 101 100 is what is left
//
// No field borrows from the one above as long as a word's count in a field stays at or below the
// guard, that is, below 2 ^ (width - 1): then count + guard - the word's count is never negative.
// Each user states why its words keep to that.
template <class Packed>
struct GuardedFields {
    Packed guards = 0;  // the guard bit of every field
    Packed ones = 0;    // the lowest bit of every field

    // True when every guard still stands in left - word: the word fits what is left.
    bool fits(Packed left, Packed word) const { return ((left - word) & guards) == guards; }

    // The guards of the fields where counts (without guards) is not 0: count + guard - 1 reaches
    // the guard exactly then.
    Packed nonzero(Packed counts) const { return (counts + guards - ones) & guards; }

    // The guards of the fields where left (count + guard) still has a letter.
    Packed remaining(Packed left) const { return (left - ones) & guards; }
};
