// Plain, slow reference versions of the letter test, the list splitting, the search at
// coefficient 100 and the anagram search, written straight from their rules, for the tests and the
// fuzzers to compare the real ones with.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "search/list_encoding.h"

// Marks used letters with '!' in copies of both texts, first free equal letter first. Letters
// are bytes, or characters as DecodeEntry reads them.
template <class Text>
bool ReferenceCanMakeWord(Text letters, Text word) {
    for (auto& w : word) {
        for (auto& l : letters) {
            if (l != '!' && w == l) {
                l = '!';
                w = '!';
                break;
            }
        }
        if (w != '!') return false;
    }
    return true;
}

// The whole text up to its first NUL, split at CR LF, CR and LF; no entry after a final break.
inline std::vector<std::string> ReferenceSplit(std::string text) {
    if (const auto nul = text.find('\0'); nul != std::string::npos) text.resize(nul);
    std::vector<std::string> entries;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        entries.push_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) entries.push_back(text.substr(start));
    return entries;
}

// Every entry of no more letters than the typed word, other than it, that its letters make, in
// order; typed is in the list's encoding.
inline std::vector<std::string> ReferenceSearch(
    const std::string& text, const std::string& typed,
    ListEncoding encoding = ListEncoding::kWindows1251) {
    const std::u32string typedLetters = DecodeEntry(typed, encoding);
    std::vector<std::string> accepted;
    for (const auto& entry : ReferenceSplit(text)) {
        const std::u32string letters = DecodeEntry(entry, encoding);
        if (letters.size() <= typedLetters.size() && letters != typedLetters &&
            ReferenceCanMakeWord(typedLetters, letters)) {
            accepted.push_back(entry);
        }
    }
    return accepted;
}

// The anagrams of typed (in the list's encoding) straight from their rules: every sequence of
// distinct list words, each at or after the one before in list order, of at most maxWords words
// and minLength to maxLength letters each, whose letters together are exactly typed's, holding
// containing when it is given, and other than the words leftOut; by number of words, then in
// list order. Words are the entries of at least one letter and no '!'.
struct ReferenceAnagramRules {
    std::size_t maxWords = 4;
    std::size_t minLength = 0;
    std::size_t maxLength = SIZE_MAX;
    std::string containing;
    std::vector<std::string> leftOut;
};

inline std::vector<std::vector<std::string>> ReferenceAnagrams(
    const std::vector<std::string>& entries, const std::string& typed,
    ListEncoding encoding = ListEncoding::kWindows1251, const ReferenceAnagramRules& rules = {}) {
    std::vector<std::string> words;
    std::vector<std::u32string> letters;
    const std::u32string pool = DecodeEntry(typed, encoding);
    for (const auto& entry : entries) {
        const std::u32string entryLetters = DecodeEntry(entry, encoding);
        if (entryLetters.empty() || entry.find('!') != std::string::npos) continue;
        if (entryLetters.size() < rules.minLength || entryLetters.size() > rules.maxLength) {
            continue;
        }
        if (std::find(words.begin(), words.end(), entry) != words.end()) continue;
        if (!ReferenceCanMakeWord(pool, entryLetters)) continue;
        words.push_back(entry);
        letters.push_back(entryLetters);
    }
    std::vector<std::string> leftOut = rules.leftOut;
    std::sort(leftOut.begin(), leftOut.end());
    std::vector<std::vector<std::string>> sets;
    std::vector<std::size_t> chosen;
    // Takes the letters of word out of left; false when left lacks one.
    const auto takeOut = [](std::u32string left, const std::u32string& word) {
        for (const char32_t c : word) {
            const auto at = left.find(c);
            if (at == std::u32string::npos) return std::optional<std::u32string>();
            left.erase(at, 1);
        }
        return std::optional<std::u32string>(left);
    };
    const auto extend = [&](auto& self, const std::u32string& left, std::size_t from,
                            std::size_t wanted) -> void {
        if (wanted == 0) {
            if (!left.empty()) return;
            std::vector<std::string> set;
            for (const std::size_t word : chosen) set.push_back(words[word]);
            std::vector<std::string> sorted = set;
            std::sort(sorted.begin(), sorted.end());
            const bool holds = rules.containing.empty() ||
                               std::find(set.begin(), set.end(), rules.containing) != set.end();
            if (holds && sorted != leftOut) sets.push_back(set);
            return;
        }
        for (std::size_t word = from; word < words.size(); ++word) {
            const auto rest = takeOut(left, letters[word]);
            if (!rest) continue;
            chosen.push_back(word);
            self(self, *rest, word, wanted - 1);
            chosen.pop_back();
        }
    };
    for (std::size_t k = 1; k <= std::min(rules.maxWords, pool.size()); ++k) {
        extend(extend, pool, 0, k);
    }
    return sets;
}
