// The search run: the entries of a word list that can be made from the typed word, thinned out
// at random by the intelligence coefficient.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

struct EntryFilter;
class WordList;

using SearchRandom = std::mt19937;

// ((hour * 60 + minute) * 60 + second) * 1000 + millisecond of the time now, in UTC.
std::uint32_t MillisecondsSinceMidnightUtc(
    std::chrono::system_clock::time_point now = std::chrono::system_clock::now());

// The draw made for each entry that passes the filters: r = random() % 100, accepted when
// r <= coefficient.
inline bool WinsDraw(SearchRandom& random, int coefficient) {
    return static_cast<int>(random() % 100) <= coefficient;
}

// Opens the list to search, passing on only the entries the filter lets through: a search
// gives the filter of the entries it may accept. LoadWordList and StreamWordList fit.
using ListOpener = std::function<WordList(const EntryFilter&)>;

// Walks the list in order and calls accept for each entry that is no longer than the typed
// word, differs from it, can be made from its letters, and wins its draw. One draw is made per
// entry that passes the three tests.
void SearchWordList(const ListOpener& open, std::string_view typedWord, int coefficient,
                    SearchRandom& random, const std::function<void(std::string_view)>& accept);

// One search as the window runs it: reseeds from the time of day, reads the language's list from
// the working directory and returns the accepted words in list order. Raises EFOpenError when
// the list cannot be opened.
std::vector<std::string> FindWords(int languageIndex, const std::string& typedWord,
                                   int coefficient);
