// A search as a program runs it: the list it reads, the typed word as the user gave it, and the
// window's entry, FindWords.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "search/length_limits.h"
#include "search/list_encoding.h"
#include "search/list_search.h"
#include "search/word_list.h"

// The language's list in the working directory, else the one in installedFolder (the installed
// lists' folder; empty for the working directory's alone).
struct LanguageList {
    int languageIndex = 0;  // as WordListFor takes it
    std::string installedFolder;
};
// The game list, Lib.RUS or Lib.ENG.
struct GameList : LanguageList {};
// The list of every part of speech, all/Lib.RUS or all/Lib.ENG.
struct AllWordsList : LanguageList {};
// A file named exactly as given.
struct NamedFile {
    std::string name;
};
struct StandardInput {};

// Which list a search reads.
using ListSource = std::variant<GameList, AllWordsList, NamedFile, StandardInput>;

// One search as a program runs it.
struct Search {
    ListSource list = GameList{};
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
    // Asked before each block of the list is read (see BeforeRead); none for the window.
    BeforeRead beforeRead;
};

// Whether the letters are the typed word's as typed, or a phrase's with its spaces left out.
enum class Spaces { kKept, kLeftOut };

// Opens the list the search reads.
ListOpener OpenerFor(const Search& search);

// The search's pool of letters in the list's encoding: the typed word, with the used letters
// taken out and, for anagrams, the spaces. Raises std::invalid_argument when the typed word
// lacks a used letter.
std::string LettersFor(const Search& search, Spaces spaces = Spaces::kKept);

// Runs the search with a draw seeded from the time of day, calling accept with each accepted
// entry, in list order and as the list's bytes, until accept returns false. The typed word is
// left out and the length limits kept. Raises EFOpenError when the list cannot be opened, and
// std::runtime_error when it cannot be read whole (see WordList::next). Returns false when
// accept or search.beforeRead stopped it.
bool RunSearch(const Search& search, const AcceptWord& accept);

// True when RunSearch, over a list holding this entry (in the list's encoding), would find it
// before its draw: the search's own rules, asked about one entry.
bool SearchFinds(const Search& search, std::string_view entry);

// One search as the window runs it: the language's game list, from the working directory or
// else installed, the typed word in Windows-1251 as the window converts it. Returns the accepted
// words in list order; raises as RunSearch does.
std::vector<std::string> FindWords(int languageIndex, const std::string& typedWord,
                                   int coefficient);
