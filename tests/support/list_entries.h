// A list file's text from its entries; its entries, read as a search reads them; or the error
// opening it raises.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "search/ef_open_error.h"
#include "search/word_list.h"

// The entries, each ended by CR LF as the lists end them.
inline std::string ListText(const std::vector<std::string>& entries) {
    std::string text;
    for (const auto& entry : entries) text += entry + "\r\n";
    return text;
}

inline std::vector<std::string> EntriesOf(const std::string& path,
                                          std::size_t blockSize = kDefaultBlockSize) {
    WordList list = LoadWordList(path, {}, blockSize);
    std::vector<std::string> entries;
    while (const auto entry = list.next()) entries.emplace_back(*entry);
    return entries;
}

// Opening name raises EFOpenError with the name as it was passed.
inline void ExpectCannotOpen(const std::string& name) {
    try {
        LoadWordList(name);
        ADD_FAILURE() << "no error raised for " << name;
    } catch (const EFOpenError& error) {
        EXPECT_EQ(error.what(), "Cannot open file " + name);
    }
}
