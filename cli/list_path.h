// Which file wordfind searches for a language.
#pragma once

#include <string>

// The language's list in the working directory, as the window reads it; when the working
// directory has none, the installed one in dataDir, if that exists. With allWords, the list of
// every part of speech in the all/ folder beside them.
std::string ListPathFor(int languageIndex, const std::string& dataDir, bool allWords = false);

// The folder of the installed lists, found relative to this program so that any install prefix
// works; empty when the program's own path cannot be read.
std::string InstalledListsDir();
