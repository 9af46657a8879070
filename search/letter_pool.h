// The letter test: can a word be spelled from the letters of the typed word?
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "search/byte_set.h"
#include "search/list_encoding.h"

// A letter already used: it needs no partner in a word, and pairs with nothing in a pool.
constexpr unsigned char kUsedMarker = '!';

// The typed word as a pool of letters, built once per search and asked about many words. A
// letter is a byte or a character, as the list's encoding has it; words are given in the same
// encoding as the pool.
//
// The result equals that of marking used letters with '!' in copies of both texts: a '!' in the
// word needs no partner and a '!' in the pool pairs with nothing. Counting letters gives that
// answer in time linear in the word, where the marking loop costs length(word) x length(pool).
class LetterPool {
public:
    explicit LetterPool(std::string_view letters,
                        ListEncoding encoding = ListEncoding::kWindows1251);
    LetterPool(LetterPool&&) noexcept;
    LetterPool& operator=(LetterPool&&) noexcept;
    ~LetterPool();

    // True when every letter of word other than '!' can take its own equal letter from the pool.
    bool canMake(std::string_view word);

    // The letters of word: its bytes, or its characters in UTF-8.
    std::size_t lengthOf(std::string_view word) const {
        return characters_ ? countCharacters(word) : word.size();
    }

    // The bytes a word may hold and still be made: those of the pool's letters, and '!'.
    const ByteSet& usable() const { return usable_; }

    // A word of usable bytes no longer than this is made whatever its letters: it is the fewest
    // times any letter stands in a pool of bytes. 0 in UTF-8, where bytes can spell other letters.
    std::size_t plentiful() const { return plentiful_; }

private:
    struct Counts;  // the letters counted, and packed (see the .cpp)

    bool canMakeCharacters(std::string_view word);
    static std::size_t countCharacters(std::string_view word);

    std::unique_ptr<Counts> counts_;
    bool characters_;
    ByteSet usable_;
    std::size_t plentiful_ = 0;
};

// The letter test for one pair of byte strings; a search builds a LetterPool once instead.
bool CanMakeWord(std::string_view letters, std::string_view word);
