// Deterministic made-up word lists for the benchmarks: upper-case letters drawn by their English
// frequency, 2 to 16 letters (about 9 on average), CR LF after every entry.
#pragma once

#include <cstdint>
#include <random>
#include <string>

inline std::string GeneratedListText(std::uint64_t entries) {
    // Letter weights per thousand, A to Z.
    static constexpr int kWeights[26] = {82, 15, 28, 43, 127, 22, 20, 61, 70, 2,  8, 40, 24,
                                         67, 75, 19, 1,  60,  63, 91, 28, 10, 24, 2, 20, 1};
    std::mt19937_64 random(20261215);
    std::discrete_distribution<int> letter(std::begin(kWeights), std::end(kWeights));
    std::binomial_distribution<int> extraLength(14, 0.5);
    std::string text;
    text.reserve(entries * 11);
    for (std::uint64_t i = 0; i < entries; ++i) {
        const int length = 2 + extraLength(random);
        for (int j = 0; j < length; ++j) text.push_back(static_cast<char>('A' + letter(random)));
        text += "\r\n";
    }
    return text;
}
