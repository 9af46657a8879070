// Plain, slow reference versions of the letter test, the list splitting and the search at
// coefficient 100, written straight from their rules, for the tests and the fuzzers to compare
// the real ones with.
#pragma once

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
