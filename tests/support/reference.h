// Plain, slow reference versions of the letter test, the list splitting and the search at
// coefficient 100, written straight from their rules, for the tests and the fuzzers to compare
// the real ones with.
#pragma once

#include <string>
#include <vector>

// Marks used letters with '!' in copies of both texts, first free equal letter first.
inline bool ReferenceCanMakeWord(std::string letters, std::string word) {
    for (char& w : word) {
        for (char& l : letters) {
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

// Every entry no longer than the typed word, other than it, that its letters make, in order.
inline std::vector<std::string> ReferenceSearch(const std::string& text, const std::string& typed) {
    std::vector<std::string> accepted;
    for (const auto& entry : ReferenceSplit(text)) {
        if (entry.size() <= typed.size() && entry != typed && ReferenceCanMakeWord(typed, entry)) {
            accepted.push_back(entry);
        }
    }
    return accepted;
}
