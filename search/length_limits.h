// How many letters a word found may have: the same limits for the word search and for every
// word of an anagram.
#pragma once

#include <cstddef>
#include <cstdint>

struct LengthLimits {
    std::size_t min = 0;
    std::size_t max = SIZE_MAX;

    bool admit(std::size_t letters) const { return letters >= min && letters <= max; }
    bool operator==(const LengthLimits&) const = default;
};
