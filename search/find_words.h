// The search run: the entries of a word list that can be made from the typed word, thinned out
// at random by the intelligence coefficient; and a search as a program runs it.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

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

// Which list a search reads.
enum class ListChoice {
    kGameList,      // the language's Lib.RUS or Lib.ENG
    kAllWordsList,  // the language's list of every part of speech, all/Lib.RUS or all/Lib.ENG
    kNamedFile,     // Search::fileName
    kStandardInput,
};

// One search as a program runs it.
struct Search {
    ListChoice list = ListChoice::kGameList;
    int languageIndex = 0;  // of the game and all-words lists, as WordListFor takes it
    std::string fileName;   // named exactly as given
    // Where the game and all-words lists are looked for when the working directory has none:
    // the installed lists' folder. Empty for the working directory's alone, as the window has
    // them.
    std::string installedFolder;
    ListEncoding encoding = ListEncoding::kWindows1251;
    // In a Windows-1251 list a typed letter the code page lacks is searched as '?', and so
    // matches the list's '?'. That is the window's choice from the start, whose edit box has
    // always been converted to the code page so; both programs search this way.
    std::u32string typedWord;
    // Letters taken out of the typed word before the search: the typed word must hold them all
    // (see SetAside).
    std::u32string usedLetters;
    LengthLimits lengths;
    int coefficient = 100;
};

// Opens the list the search reads.
ListOpener OpenerFor(const Search& search);

// The search's pool of letters in the list's encoding: the typed word, with the used letters
// taken out and, for anagrams, the spaces. Raises std::invalid_argument when the typed word
// lacks a used letter.
std::string LettersFor(const Search& search, bool phrase = false);

// Runs the search with a draw seeded from the time of day, calling accept with each accepted
// entry, in list order and as the list's bytes. The typed word is left out and the length limits
// kept. Raises EFOpenError when the list cannot be
// opened, and std::runtime_error when it cannot be read whole (see WordList::next).
void RunSearch(const Search& search, const AcceptWord& accept);

// One search as the window runs it: the language's game list in the working directory, the
// typed word in Windows-1251 as the window converts it. Returns the accepted words in list
// order; raises as RunSearch does.
std::vector<std::string> FindWords(int languageIndex, const std::string& typedWord,
                                   int coefficient);
