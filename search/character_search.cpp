// Letter counting over characters, with the byte filter of the reader in front of it.
#include "search/character_search.h"

#include <map>

#include "search/windows1251.h"

namespace {

constexpr char32_t kInvalidByteBase = 0x110000;

// Decodes one UTF-8 character at the start of bytes; nothing when they start none (a stray
// continuation byte, a truncated or overlong sequence, a surrogate or a value past U+10FFFF).
std::size_t DecodeUtf8(std::string_view bytes, char32_t& out) {
    const auto lead = static_cast<unsigned char>(bytes[0]);
    if (lead < 0x80) {
        out = lead;
        return 1;
    }
    std::size_t length = 0;
    char32_t value = 0;
    char32_t smallest = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, value = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, value = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, value = lead & 0x07, smallest = 0x10000;
    } else {
        return 0;
    }
    if (bytes.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(bytes[i]);
        if ((next & 0xC0) != 0x80) return 0;
        value = value << 6 | (next & 0x3F);
    }
    if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
    out = value;
    return length;
}

std::string EncodeUtf8(char32_t c) {
    if (c < 0x80) return {static_cast<char>(c)};
    if (c < 0x800) return {static_cast<char>(0xC0 | c >> 6), static_cast<char>(0x80 | (c & 0x3F))};
    if (c < 0x10000) {
        return {static_cast<char>(0xE0 | c >> 12), static_cast<char>(0x80 | (c >> 6 & 0x3F)),
                static_cast<char>(0x80 | (c & 0x3F))};
    }
    return {static_cast<char>(0xF0 | c >> 18), static_cast<char>(0x80 | (c >> 12 & 0x3F)),
            static_cast<char>(0x80 | (c >> 6 & 0x3F)), static_cast<char>(0x80 | (c & 0x3F))};
}

// The typed word's letters and how often each stands in it.
class CharacterPool {
public:
    explicit CharacterPool(std::u32string_view letters) {
        for (const char32_t c : letters) {
            if (c != U'!') ++counts_[c];
        }
    }

    // A '!' in the word needs no partner and one in the pool pairs with nothing, as in the byte
    // search.
    bool canMake(const std::u32string& word) const {
        std::map<char32_t, std::size_t> used;
        for (const char32_t c : word) {
            if (c == U'!') continue;
            const auto have = counts_.find(c);
            if (have == counts_.end() || ++used[c] > have->second) return false;
        }
        return true;
    }

private:
    std::map<char32_t, std::size_t> counts_;
};

// The bytes an entry that can be made may hold: those of the typed word's letters in the
// list's encoding, and '!'.
ByteSet UsableBytes(std::u32string_view typedWord, ListEncoding encoding) {
    ByteSet usable;
    usable.add('!');
    for (const char32_t c : typedWord) {
        if (encoding == ListEncoding::kUtf8) {
            for (const char b : EncodeUtf8(c)) usable.add(static_cast<unsigned char>(b));
        } else if (const auto byte = ToWindows1251Exactly(std::u32string(1, c))) {
            usable.add(static_cast<unsigned char>((*byte)[0]));
        }
    }
    return usable;
}

}  // namespace

std::u32string DecodeEntry(std::string_view entry, ListEncoding encoding) {
    if (encoding == ListEncoding::kWindows1251) return FromWindows1251(entry);
    std::u32string letters;
    letters.reserve(entry.size());
    while (!entry.empty()) {
        char32_t c = 0;
        std::size_t used = DecodeUtf8(entry, c);
        if (used == 0) {
            c = kInvalidByteBase + static_cast<unsigned char>(entry[0]);
            used = 1;
        }
        letters.push_back(c);
        entry.remove_prefix(used);
    }
    return letters;
}

void SearchWordListByLetter(WordList& list, std::u32string_view typedWord, ListEncoding encoding,
                            int coefficient, SearchRandom& random,
                            const std::function<void(std::string_view)>& accept) {
    const CharacterPool pool(typedWord);
    const ByteSet usable = UsableBytes(typedWord, encoding);
    // An entry of no more letters than the typed word has at most 4 bytes a letter.
    const std::size_t maxBytes =
        encoding == ListEncoding::kUtf8 ? typedWord.size() * 4 : typedWord.size();
    while (const auto entry = list.next(usable, maxBytes)) {
        const std::u32string letters = DecodeEntry(*entry, encoding);
        if (letters.size() > typedWord.size() || letters == typedWord) continue;
        if (!pool.canMake(letters)) continue;
        const auto draw = static_cast<int>(random() % 100);
        if (draw <= coefficient) accept(*entry);
    }
}
