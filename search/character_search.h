// The search for lists whose letters are characters rather than bytes: UTF-8 lists, and
// Windows-1251 lists searched with a typed word that holds characters the code page lacks.
#pragma once

#include <string>
#include <string_view>

#include "search/find_words.h"

enum class ListEncoding { kWindows1251, kUtf8 };

// The letters of a list entry. In UTF-8 a letter is one character whatever its bytes; a byte that
// starts no valid character is a letter of its own, 0x110000 + its value, which no character of
// a typed word equals.
std::u32string DecodeEntry(std::string_view entry, ListEncoding encoding);

// SearchWordList by letters: an entry qualifies when it has no more letters than the typed word,
// differs from it, and every letter other than '!' takes its own equal letter from it. The draw
// is the same as SearchWordList's, one per qualifying entry.
void SearchWordListByLetter(const ListOpener& open, std::u32string_view typedWord,
                            ListEncoding encoding, int coefficient, SearchRandom& random,
                            const std::function<void(std::string_view)>& accept);
