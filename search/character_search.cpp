// Letter counting over characters, with the byte filter of the reader in front of it.
#include "search/character_search.h"

#include <map>

#include "search/letter_pool.h"
#include "search/utf8.h"
#include "search/windows1251.h"
#include "search/word_list.h"

namespace {

constexpr char32_t kInvalidByteBase = 0x110000;

// The typed word's letters and how often each stands in it.
class CharacterPool {
public:
    explicit CharacterPool(std::u32string_view letters) {
        for (const char32_t c : letters) {
            if (c != kUsedMarker) ++counts_[c];
        }
    }

    // A used marker in the word needs no partner and one in the pool pairs with nothing, as in
    // the byte search.
    bool canMake(const std::u32string& word) const {
        std::map<char32_t, std::size_t> used;
        for (const char32_t c : word) {
            if (c == kUsedMarker) continue;
            const auto have = counts_.find(c);
            if (have == counts_.end() || ++used[c] > have->second) return false;
        }
        return true;
    }

private:
    std::map<char32_t, std::size_t> counts_;
};

// The bytes an entry that can be made may hold: those of the typed word's letters in the
// list's encoding, and the used marker.
ByteSet UsableBytes(std::u32string_view typedWord, ListEncoding encoding) {
    ByteSet usable;
    usable.add(kUsedMarker);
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

void SearchWordListByLetter(const ListOpener& open, std::u32string_view typedWord,
                            ListEncoding encoding, int coefficient, SearchRandom& random,
                            const std::function<void(std::string_view)>& accept) {
    const CharacterPool pool(typedWord);
    const ByteSet usable = UsableBytes(typedWord, encoding);
    // An entry of no more letters than the typed word has at most 4 bytes a letter.
    const std::size_t maxBytes =
        encoding == ListEncoding::kUtf8 ? typedWord.size() * 4 : typedWord.size();
    WordList list = open(EntryFilter{usable, maxBytes});
    while (const auto entry = list.next()) {
        const std::u32string letters = DecodeEntry(*entry, encoding);
        if (letters.size() > typedWord.size() || letters == typedWord) continue;
        if (!pool.canMake(letters)) continue;
        if (WinsDraw(random, coefficient)) accept(*entry);
    }
}
