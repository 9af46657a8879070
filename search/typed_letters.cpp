// Taking letters out of a typed word, and the spaces out of a phrase.
#include "search/typed_letters.h"

#include <algorithm>

#include "search/letter_pool.h"

// Each letter of word is looked for in a pool copied from letters and, when found, erased from it,
// so one letter meets one need: letters "aab" and word "abbc" leave "bc" lacking.
std::u32string LettersLacking(std::u32string_view letters, std::u32string_view word) {
    std::u32string pool(letters);
    std::erase(pool, char32_t{kUsedMarker});
    std::u32string lacking;
    for (const char32_t c : word) {
        if (c == kUsedMarker) continue;
        const auto found = std::find(pool.begin(), pool.end(), c);
        if (found == pool.end()) {
            lacking += c;
        } else {
            pool.erase(found);
        }
    }
    return lacking;
}

// Takes letters out the same way as LettersLacking, but one missing letter ends the whole call:
// typed "stone" less "no e" leaves "st".
std::optional<std::u32string> SetAside(std::u32string_view typed, std::u32string_view used) {
    std::u32string rest(typed);
    for (const char32_t c : used) {
        if (c == U' ') continue;
        const auto found = std::find(rest.begin(), rest.end(), c);
        if (found == rest.end()) return std::nullopt;
        rest.erase(found);
    }
    return rest;
}

std::u32string WithoutSpaces(std::u32string_view phrase) {
    std::u32string letters(phrase);
    std::erase(letters, U' ');
    return letters;
}

std::vector<std::u32string> WordsOf(std::u32string_view phrase) {
    std::vector<std::u32string> words;
    while (!phrase.empty()) {
        // find gives npos for the last word, so taking the smaller of it and the size makes end
        // that word's length.
        const std::size_t end = std::min(phrase.find(U' '), phrase.size());
        if (end != 0) words.emplace_back(phrase.substr(0, end));
        // Steps past the word and the space after it; the smaller with the size keeps the step
        // inside the phrase when no space follows. Empty words from runs of spaces are skipped
        // just above.
        phrase.remove_prefix(std::min(end + 1, phrase.size()));
    }
    return words;
}
