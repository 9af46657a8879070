// Counts the pool's letters once; each word borrows from the counts and gives back what it took.
#include "search/letter_pool.h"

#include <algorithm>
#include <bit>
#include <cstdint>

// The packed test. Each pool letter gets a field of w bits whose top bit is a guard, G = 2^(w-1)
// above the largest count; every byte outside the pool shares one more field, whose pool count
// is 0. The pool holds count + G in each field, a word the sum of one per letter in the fields
// of its letters. For the pool ABB and the word BBB (w = 3, G = 4):
//
//     field            outside   B     A
//     pool + guards    100       110   101
//     word             000       011   000
//     difference       100       011   101   guard of B cleared: one B too many
//
// A word of fewer than G letters puts at most G - 1 into a field, so no field borrows from the
// next, and the word can be made exactly when every guard survives. One add per letter, no
// branch, and nothing to give back.

LetterPool::LetterPool(std::string_view letters) {
    for (const char c : letters) ++counts_[static_cast<unsigned char>(c)];
    counts_[kUsedMarker] = 0;  // a marker in the pool is never usable
    std::uint32_t fewest = UINT32_MAX;
    for (const std::uint32_t count : counts_) {
        if (count != 0) fewest = std::min(fewest, count);
    }
    plentiful_ = fewest == UINT32_MAX ? SIZE_MAX : fewest;

    const auto width = static_cast<unsigned>(std::bit_width(letters.size())) + 1;
    std::size_t fields = 1;  // the field of the bytes outside the pool
    for (const std::uint32_t count : counts_) fields += count != 0;
    if (fields * width > kPackedBits) return;
    packed_ = true;
    const PackedCounts guard = PackedCounts{1} << (width - 1);
    packedLimit_ = static_cast<std::size_t>(guard);
    unsigned shift = 0;
    for (unsigned b = 0; b < 256; ++b) {
        if (counts_[b] == 0) continue;
        packedLetter_[b] = PackedCounts{1} << shift;
        packedPool_ |= (PackedCounts{counts_[b]} + guard) << shift;
        guards_ |= guard << shift;
        shift += width;
    }
    for (unsigned b = 0; b < 256; ++b) {
        if (counts_[b] == 0 && b != kUsedMarker) packedLetter_[b] = PackedCounts{1} << shift;
    }
    packedPool_ |= guard << shift;
    guards_ |= guard << shift;
}

bool LetterPool::canMake(std::string_view word) {
    if (!packed_ || word.size() >= packedLimit_) return canMakeCounting(word);
    PackedCounts wanted = 0;
    for (const char c : word) wanted += packedLetter_[static_cast<unsigned char>(c)];
    return ((packedPool_ - wanted) & guards_) == guards_;
}

bool LetterPool::canMakeCounting(std::string_view word) {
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
