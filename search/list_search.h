// The scan of a word list and the draw: the entries a search may accept, walked in list order,
// each thinned out at random by the intelligence coefficient.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <random>
#include <string_view>

#include "search/length_limits.h"
#include "search/list_encoding.h"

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

using AcceptWord = std::function<void(std::string_view)>;

// The entries a search may accept, before its draw, all in the list's encoding.
struct WordRules {
    std::string_view letters;  // the pool of letters
    std::string_view leftOut;  // never accepted: the typed word itself
    ListEncoding encoding = ListEncoding::kWindows1251;
    LengthLimits lengths;
};

// Walks the list in order and calls found for each entry that has no more letters than letters,
// differs from leftOut, has a length within the limits and can be made from letters. No draw.
void FindEntries(const ListOpener& open, const WordRules& rules, const AcceptWord& found);

// True when the list holds entry, byte for byte.
bool ListHolds(const ListOpener& open, std::string_view entry);

// Walks the list in order and calls accept for each entry that has no more letters than the
// typed word, differs from it, can be made from its letters, and wins its draw. The typed word
// is in the list's encoding, which says what a letter is. One draw is made per entry that
// passes the three tests.
void SearchWordList(const ListOpener& open, std::string_view typedWord, ListEncoding encoding,
                    int coefficient, SearchRandom& random, const AcceptWord& accept);
