// The scan of a word list and the draw: the entries a search may accept, walked in list order,
// each thinned out at random by the intelligence coefficient.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string_view>

#include "search/entry_filter.h"
#include "search/length_limits.h"
#include "search/list_encoding.h"

class LetterPool;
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

// Takes an entry found; returns false when it wants no more, and the search stops reading there.
using AcceptWord = std::function<bool(std::string_view)>;

// The entries a search may accept, before its draw, all in the list's encoding.
struct WordRules {
    std::string_view letters;  // the pool of letters
    std::string_view leftOut;  // never accepted: the typed word itself
    ListEncoding encoding = ListEncoding::kWindows1251;
    LengthLimits lengths;
};

// The rules as the search applies them to one entry: the reader's filter first, then the letter
// test. An entry is found when it has no more letters than the pool, differs from leftOut, has a
// length within the limits and can be made from the pool's letters.
class EntryRules {
public:
    explicit EntryRules(const WordRules& rules);
    EntryRules(EntryRules&&) noexcept;
    ~EntryRules();

    // What the reader may drop before the tests: entries that hold a byte of no letter in the
    // pool, or more bytes than the pool.
    EntryFilter filter() const;

    // True when an entry the filter let through is found.
    bool accepts(std::string_view entry);

    // True when a list that held only this entry would have it found: it is one line (no CR, LF
    // or NUL), it passes the filter and it is accepted.
    bool finds(std::string_view entry);

private:
    std::unique_ptr<LetterPool> pool_;
    WordRules rules_;
    std::size_t letters_;
    std::size_t plentiful_;
    bool limited_;
};

// Walks the list in order and calls found for each entry EntryRules finds, until found returns
// false; then a file is checked to be unchanged so far (see WordList::checkUnchanged). No draw.
// Returns false when found stopped the search, or the opener's BeforeRead did.
bool FindEntries(const ListOpener& open, const WordRules& rules, const AcceptWord& found);

// True when the list holds entry, byte for byte.
bool ListHolds(const ListOpener& open, std::string_view entry);

// Walks the list in order and calls accept for each entry that has no more letters than the
// typed word, differs from it, can be made from its letters, and wins its draw. The typed word
// is in the list's encoding, which says what a letter is. One draw is made per entry that
// passes the three tests. Stops when accept returns false.
void SearchWordList(const ListOpener& open, std::string_view typedWord, ListEncoding encoding,
                    int coefficient, SearchRandom& random, const AcceptWord& accept);
