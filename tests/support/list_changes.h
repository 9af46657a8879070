// The ways another program changes a list file while a search reads it, as rows for each
// platform's test of what the search makes of them (tests/search/list_file_*_test.cpp): Linux
// lets every change through, Windows refuses them all.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "tests/support/named_case.h"

// The list each change is made to, once a search has read its first entry.
inline const std::string kListBeforeTheChange = "ONE\r\nTWO\r\nTHREE\r\nFOUR\r\n";

struct ListChange : NamedCase {
    std::function<void(const std::string& path)> change;
};

inline auto EveryListChange() {
    using std::filesystem::resize_file;
    return testing::Values(
        ListChange{{"Truncated"}, [](const std::string& p) { resize_file(p, 8); }},
        ListChange{{"TruncatedToNothing"}, [](const std::string& p) { resize_file(p, 0); }},
        ListChange{{"Appended"},
                   [](const std::string& p) {
                       std::ofstream(p, std::ios::app | std::ios::binary) << "FIVE\r\n";
                   }},
        ListChange{{"RewrittenInPlaceAtTheSameSize"},
                   [](const std::string& p) {
                       std::fstream(p, std::ios::in | std::ios::out | std::ios::binary) << "ABC";
                   }},
        // The name then leads to a file of the same size: only which file it is tells them apart.
        ListChange{{"ReplacedByRename"},
                   [](const std::string& p) {
                       const auto replacement = p + ".new";
                       std::ofstream(replacement, std::ios::binary)
                           << "ONE\r\nTWO\r\nTHREE\r\nFIVE\r\n";
                       std::filesystem::rename(replacement, p);
                   }},
        ListChange{{"Deleted"}, [](const std::string& p) { std::filesystem::remove(p); }});
}
