// The letter test: can a word be spelled from the letters of the typed word?
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "search/byte_set.h"

// A letter already used: it needs no partner in a word, and pairs with nothing in a pool.
constexpr unsigned char kUsedMarker = '!';

// The typed word as a pool of letters, built once per search and asked about many words.
//
// The result equals that of marking used letters with '!' in copies of both texts: a '!' in the
// word needs no partner and a '!' in the pool pairs with nothing. Counting letters gives that
// answer in time linear in the word, where the marking loop costs length(word) x length(pool).
// The pool's letter counts packed side by side into one number of this many bits.
__extension__ using PackedCounts = unsigned __int128;
constexpr unsigned kPackedBits = 128;

class LetterPool {
public:
    explicit LetterPool(std::string_view letters);

    // True when every byte of word other than '!' can take its own equal byte from the pool.
    bool canMake(std::string_view word);

    // The bytes a word may hold and still be made: the pool's letters and '!'.
    ByteSet usable() const;

    // The fewest times any letter stands in the pool: a word of usable bytes no longer than
    // this can always be made, whatever its letters. Makes a long typed word cheap.
    std::size_t plentiful() const { return plentiful_; }

private:
    bool canMakeCounting(std::string_view word);

    std::array<std::uint32_t, 256> counts_{};
    std::size_t plentiful_ = 0;
    // The same counts packed into one number, for a pool of few distinct letters (see the .cpp).
    bool packed_ = false;
    PackedCounts packedPool_ = 0;
    PackedCounts guards_ = 0;
    std::size_t packedLimit_ = 0;  // words shorter than this may use the packed counts
    std::array<PackedCounts, 256> packedLetter_{};
};

// The letter test for one pair; a search builds a LetterPool once instead.
bool CanMakeWord(std::string_view letters, std::string_view word);
