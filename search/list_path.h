// Where the programs find the word lists: the working directory, else the installed folder.
#pragma once

#include <string>

// The language's list in the working directory; when the working directory has none, the
// installed one in dataDir, if there is a dataDir and the list is in it. With allWords, the
// list of every part of speech in the all/ folder beside them.
std::string ListPathFor(int languageIndex, const std::string& dataDir, bool allWords = false);

// The language's list of every part of speech, as named from the game lists' folder.
std::string AllWordsListFor(int languageIndex);

// The folder of the installed lists, found relative to the running program so that any install
// prefix works; empty when the program's own path cannot be read.
std::string InstalledListsDir();
