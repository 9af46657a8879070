// Counts the pool's letters once; each word borrows from the counts and gives back what it took.
#include "search/letter_pool.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "search/guarded_fields.h"

namespace {

// The pool's letter counts packed side by side into one number of this many bits.
__extension__ using PackedCounts = unsigned __int128;
constexpr unsigned kPackedBits = 128;

// Letters are counted by number. A byte is its own number. The characters of a UTF-8 pool are
// numbered by their place among its distinct characters, passing over 33, which stays the
// number of '!'; every character outside the pool shares the number after the last.
std::uint32_t NumberOf(char byte) { return static_cast<unsigned char>(byte); }
std::uint32_t NumberOf(std::uint32_t number) { return number; }

std::uint32_t OutsideNumber(const std::u32string& characters) {
    return static_cast<std::uint32_t>(std::max<std::size_t>(characters.size(), kUsedMarker) + 1);
}

}  // namespace

// The packed test, in guarded fields (guarded_fields.h) of one width w, its guard G = 2^(w-1)
// above the pool's length: a field for each pool letter, and one more that every letter outside
// the pool shares, whose pool count is 0. The pool holds count + G in each field, a word the sum
// of one per letter in the fields of its letters. For the pool ABB and the word BBB (w = 3):
//
//     field            outside   B     A
//     pool + guards    100       110   101
//     word             000       011   000
//     difference       100       011   101   guard of B cleared: one B too many
//
// A word of fewer than G letters puts at most G - 1 into a field, so no field borrows from the
// next, and the word can be made exactly when every guard stands. One add per letter, no
// branch, and nothing to give back.
struct LetterPool::Counts {
    // counts[n]: how often letter n stands in the pool; 0 for '!', which is never usable.
    Counts(std::vector<std::uint32_t> letterCounts, std::size_t poolLength)
        : counts(std::move(letterCounts)) {
        counts[kUsedMarker] = 0;
        const unsigned width = GuardedFieldWidth(poolLength);
        std::size_t fieldCount = 1;  // the field of the letters outside the pool
        for (const std::uint32_t count : counts) fieldCount += count != 0;
        if (fieldCount * width > kPackedBits) return;
        packed = true;
        const PackedCounts guard = PackedCounts{1} << (width - 1);
        packedLimit = static_cast<std::size_t>(guard);
        unsigned shift = 0;
        for (std::size_t n = 0; n < counts.size(); ++n) {
            if (counts[n] == 0) continue;
            packedLetter[n] = PackedCounts{1} << shift;
            packedPool |= (PackedCounts{counts[n]} + guard) << shift;
            fields.guards |= guard << shift;
            shift += width;
        }
        for (std::size_t n = 0; n < std::min(counts.size(), packedLetter.size()); ++n) {
            if (counts[n] == 0 && n != kUsedMarker) packedLetter[n] = PackedCounts{1} << shift;
        }
        packedPool |= guard << shift;
        fields.guards |= guard << shift;
    }

    // The test itself, on letters given as bytes or as numbers, '!' among them or not.
    template <class Letters>
    bool canMake(const Letters& word) {
        if (!packed || word.size() >= packedLimit) return canMakeCounting(word);
        PackedCounts wanted = 0;
        for (const auto letter : word) wanted += packedLetter[NumberOf(letter)];
        return fields.fits(packedPool, wanted);
    }

    template <class Letters>
    bool canMakeCounting(const Letters& word) {
        std::size_t taken = 0;
        bool ok = true;
        for (; taken < word.size(); ++taken) {
            const std::uint32_t n = NumberOf(word[taken]);
            if (n == kUsedMarker) continue;
            if (counts[n] == 0) {
                ok = false;
                break;
            }
            --counts[n];
        }
        for (std::size_t i = 0; i < taken; ++i) {
            const std::uint32_t n = NumberOf(word[i]);
            if (n != kUsedMarker) ++counts[n];
        }
        return ok;
    }

    std::vector<std::uint32_t> counts;
    // The same counts packed into one number, for a pool of few distinct letters. A packed pool
    // has at most 64 fields, so its numbers fit the table whichever way letters are numbered.
    bool packed = false;
    PackedCounts packedPool = 0;
    GuardedFields<PackedCounts> fields;  // the guards; the test needs no lowest bits
    std::size_t packedLimit = 0;         // words shorter than this may use the packed counts
    std::array<PackedCounts, 256> packedLetter{};

    // A UTF-8 pool's distinct characters other than '!', in order, and a reused buffer for the
    // numbers of a word's letters.
    std::u32string characters;
    std::vector<std::uint32_t> numbers;
};

namespace {

// The number of a UTF-8 pool's letter c, given the pool's distinct characters.
std::uint32_t CharacterNumber(const std::u32string& characters, char32_t c) {
    if (c == kUsedMarker) return kUsedMarker;
    const auto found = std::lower_bound(characters.begin(), characters.end(), c);
    if (found == characters.end() || *found != c) return OutsideNumber(characters);
    const auto place = static_cast<std::uint32_t>(found - characters.begin());
    return place < kUsedMarker ? place : place + 1;
}

}  // namespace

LetterPool::LetterPool(std::string_view letters, ListEncoding encoding)
    : characters_(encoding == ListEncoding::kUtf8) {
    usable_.add(kUsedMarker);
    if (!characters_) {
        std::vector<std::uint32_t> counts(256);
        for (const char c : letters) ++counts[NumberOf(c)];
        counts_ = std::make_unique<Counts>(std::move(counts), letters.size());
        std::uint32_t fewest = UINT32_MAX;
        for (unsigned b = 0; b < 256; ++b) {
            const std::uint32_t count = counts_->counts[b];
            if (count == 0) continue;
            usable_.add(static_cast<unsigned char>(b));
            fewest = std::min(fewest, count);
        }
        plentiful_ = fewest == UINT32_MAX ? SIZE_MAX : fewest;
        return;
    }
    // A character's bytes are those it has in the typed word.
    for (const char c : letters) usable_.add(static_cast<unsigned char>(c));
    const std::u32string poolLetters = DecodeEntry(letters, encoding);
    std::u32string characters = poolLetters;
    std::erase(characters, char32_t{kUsedMarker});
    std::sort(characters.begin(), characters.end());
    characters.erase(std::unique(characters.begin(), characters.end()), characters.end());
    std::vector<std::uint32_t> counts(OutsideNumber(characters) + 1);
    for (const char32_t c : poolLetters) ++counts[CharacterNumber(characters, c)];
    counts_ = std::make_unique<Counts>(std::move(counts), poolLetters.size());
    counts_->characters = std::move(characters);
}

LetterPool::LetterPool(LetterPool&&) noexcept = default;
LetterPool& LetterPool::operator=(LetterPool&&) noexcept = default;
LetterPool::~LetterPool() = default;

bool LetterPool::canMake(std::string_view word) {
    if (characters_) return canMakeCharacters(word);
    return counts_->canMake(word);
}

bool LetterPool::canMakeCharacters(std::string_view word) {
    Counts& counts = *counts_;
    const std::uint32_t outside = OutsideNumber(counts.characters);
    counts.numbers.clear();
    while (!word.empty()) {
        const std::uint32_t n = CharacterNumber(counts.characters, TakeUtf8Letter(word));
        if (n == outside) return false;
        if (n != kUsedMarker) counts.numbers.push_back(n);
    }
    return counts.canMake(counts.numbers);
}

std::size_t LetterPool::countCharacters(std::string_view word) {
    std::size_t letters = 0;
    for (; !word.empty(); ++letters) TakeUtf8Letter(word);
    return letters;
}

bool CanMakeWord(std::string_view letters, std::string_view word) {
    return LetterPool(letters).canMake(word);
}
