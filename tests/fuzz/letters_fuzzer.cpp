// The counting letter test against the literal marking algorithm, for one pool and many words,
// with letters as bytes and as UTF-8 characters.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "search/letter_pool.h"
#include "tests/support/reference.h"

// The input is the pool, then the words, each part ending at a 0xff byte.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t poolEnd = std::min(input.find('\xff'), input.size());
    const std::string letters(input.substr(0, poolEnd));
    const std::u32string characters = DecodeEntry(letters, ListEncoding::kUtf8);
    LetterPool pool(letters);
    LetterPool characterPool(letters, ListEncoding::kUtf8);
    std::size_t start = poolEnd + 1;
    while (start <= input.size()) {
        const std::size_t end = std::min(input.find('\xff', start), input.size());
        const std::string word(input.substr(start, end - start));
        const bool expected = ReferenceCanMakeWord(letters, word);
        if (pool.canMake(word) != expected || CanMakeWord(letters, word) != expected) std::abort();
        if (characterPool.canMake(word) !=
            ReferenceCanMakeWord(characters, DecodeEntry(word, ListEncoding::kUtf8))) {
            std::abort();
        }
        start = end + 1;
    }
    return 0;
}
