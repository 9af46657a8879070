// The typed word's letters as a search takes them: some set aside first, and a phrase's spaces
// dropped for anagrams. Letters are characters here, before the list's encoding is chosen.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The letters of word that letters cannot supply, in word's order, one for each missing time.
// As in the letter test, a '!' in word needs no letter and a '!' in letters supplies none.
std::u32string LettersLacking(std::u32string_view letters, std::u32string_view word);

// typed with the letters of used taken out, one for each time it stands in used, spaces in used
// ignored; nothing when typed lacks one of them.
std::optional<std::u32string> SetAside(std::u32string_view typed, std::u32string_view used);

// A phrase's letters: the phrase without its spaces.
std::u32string WithoutSpaces(std::u32string_view phrase);

// The words of a phrase, split at its spaces, none empty.
std::vector<std::u32string> WordsOf(std::u32string_view phrase);
