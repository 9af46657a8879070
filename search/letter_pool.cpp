// Counts the pool's letters once; each word borrows from the counts and gives back what it took.
#include "search/letter_pool.h"

#include <algorithm>
#include <cstdint>

namespace {
constexpr unsigned char kUsedMarker = '!';
}

LetterPool::LetterPool(std::string_view letters) {
    for (const char c : letters) ++counts_[static_cast<unsigned char>(c)];
    counts_[kUsedMarker] = 0;  // a marker in the pool is never usable
    std::uint32_t fewest = UINT32_MAX;
    for (const std::uint32_t count : counts_) {
        if (count != 0) fewest = std::min(fewest, count);
    }
    plentiful_ = fewest == UINT32_MAX ? SIZE_MAX : fewest;
}

bool LetterPool::canMake(std::string_view word) {
    std::size_t taken = 0;
    bool ok = true;
    for (; taken < word.size(); ++taken) {
        const auto c = static_cast<unsigned char>(word[taken]);
        if (c == kUsedMarker) continue;
        if (counts_[c] == 0) {
            ok = false;
            break;
        }
        --counts_[c];
    }
    for (std::size_t i = 0; i < taken; ++i) {
        const auto c = static_cast<unsigned char>(word[i]);
        if (c != kUsedMarker) ++counts_[c];
    }
    return ok;
}

ByteSet LetterPool::usable() const {
    ByteSet set;
    set.add(kUsedMarker);
    for (unsigned b = 0; b < 256; ++b) {
        if (counts_[b] != 0) set.add(static_cast<unsigned char>(b));
    }
    return set;
}

bool CanMakeWord(std::string_view letters, std::string_view word) {
    return LetterPool(letters).canMake(word);
}
