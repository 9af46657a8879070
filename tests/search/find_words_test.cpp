// The search run: its filters, its draw, and the window's entry that reads the working directory.
#include "find_words.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ef_open_error.h"
#include "temp_dir.h"

namespace {

using Words = std::vector<std::string>;

std::string ListText(const Words& entries) {
    std::string text;
    for (const auto& entry : entries) text += entry + "\r\n";
    return text;
}

Words Search(const std::string& path, const std::string& typed, int coefficient,
             std::uint32_t seed = 1) {
    WordList list = LoadWordList(path);
    SearchRandom random(seed);
    Words accepted;
    SearchWordList(list, typed, coefficient, random,
                   [&](std::string_view word) { accepted.emplace_back(word); });
    return accepted;
}

struct FilterCase {
    const char* name;
    Words list;
    std::string typed;
    Words expected;
};

// Names the row in test output instead of dumping its bytes.
void PrintTo(const FilterCase& c, std::ostream* out) { *out << c.name; }

class Filters : public testing::TestWithParam<FilterCase> {};

TEST_P(Filters, AtFullCoefficientReturnEveryPassingEntryInOrder) {
    const auto& c = GetParam();
    TempDir dir;
    const auto path = dir.write("list", ListText(c.list));
    EXPECT_EQ(Search(path, c.typed, 100), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Filters,
    testing::Values(
        FilterCase{"MadeFromLetters", {"RAM", "ARM", "RAMP", "ROAM", "GRAM", "MAMA"}, "PROGRAM",
                   {"RAM", "ARM", "RAMP", "ROAM", "GRAM"}},
        FilterCase{"TypedWordItselfNeverReported", {"ABC", "BCA", "ABC", "ABC"}, "ABC", {"BCA"}},
        FilterCase{"DuplicatesEachReported", {"AB", "AB"}, "ABC", {"AB", "AB"}},
        FilterCase{"NoCaseFolding", {"ab", "AB", "Ab"}, "ABC", {"AB"}},
        FilterCase{"SmallTypedFindsNoCapitals", {"ab", "AB"}, "abc", {"ab"}},
        // Markers make these spellable, so only the length filter keeps the longer one out.
        FilterCase{"LongerEntrySkipped", {"!A", "!!A", "!!!A"}, "AB", {"!A"}},
        FilterCase{"EmptyEntryPassesForNonEmptyWord", {"", "A", ""}, "AB", {"", "A", ""}},
        FilterCase{"EmptyTypedWordFindsNothing", {"", "A", ""}, "", {}},
        FilterCase{"SpaceIsALetter", {"A ", " A", "A"}, "A", {}},
        FilterCase{"Windows1251", {"\xcc\xc0\xcc\xc0", "\xd0\xc0\xcc\xc0"},
                   "\xcf\xd0\xce\xc3\xd0\xc0\xcc\xcc\xc0", {"\xcc\xc0\xcc\xc0", "\xd0\xc0\xcc\xc0"}}),
    [](const testing::TestParamInfo<FilterCase>& info) { return info.param.name; });

class Draw : public testing::Test {
protected:
    // Every entry passes the filters for the typed word "AB".
    static constexpr int kEntries = 100000;
    TempDir dir;
    std::string path = dir.write("list", ListText(Words(kEntries, "A")));
};

TEST_F(Draw, NinetyNineAndAboveAcceptEverything) {
    for (const int coefficient : {99, 100, 1000}) {
        EXPECT_EQ(Search(path, "AB", coefficient).size(), std::size_t{kEntries});
    }
}

TEST_F(Draw, MinusOneAndBelowAcceptNothing) {
    for (const int coefficient : {-1, -100}) EXPECT_TRUE(Search(path, "AB", coefficient).empty());
}

TEST_F(Draw, ShareAcceptedIsNearCoefficientPlusOneInAHundred) {
    for (const int coefficient : {0, 1, 50, 98}) {
        const double expected = (coefficient + 1) / 100.0;
        const double share = double(Search(path, "AB", coefficient, 2024).size()) / kEntries;
        const double tolerance = 5 * std::sqrt(expected * (1 - expected) / kEntries);
        EXPECT_NEAR(share, expected, tolerance) << "coefficient " << coefficient;
    }
}

// Entries that fail a filter draw nothing, so interleaving them leaves the draws unchanged.
TEST(DrawOrder, OneDrawPerPassingEntryOnly) {
    Words passing, mixed;
    for (int i = 0; i < 2000; ++i) {
        const std::string word(1 + i % 3, char('A' + i % 2));
        passing.push_back(word);
        mixed.push_back(word);
        mixed.push_back("ZZZ");       // fails the letter test
        mixed.push_back("AAAABBBB");  // fails the length filter
        mixed.push_back("AABB");      // the typed word itself
    }
    TempDir dir;
    const auto passingPath = dir.write("passing", ListText(passing));
    const auto mixedPath = dir.write("mixed", ListText(mixed));
    for (const std::uint32_t seed : {1u, 99u, 86399999u}) {
        EXPECT_EQ(Search(mixedPath, "AABB", 50, seed), Search(passingPath, "AABB", 50, seed));
    }
}

TEST(FindWords, ReadsTheLanguagesListFromTheWorkingDirectory) {
    TempDir dir;
    dir.write("Lib.RUS", ListText({"\xcc\xc0\xcc\xc0", "CAT"}));
    dir.write("Lib.ENG", ListText({"\xcc\xc0\xcc\xc0", "CAT", "ACT"}));
    WorkingDirectory cwd(dir.path());
    EXPECT_EQ(FindWords(0, "\xcc\xc0\xcc\xc0\xcc", 100), Words{"\xcc\xc0\xcc\xc0"});
    EXPECT_EQ(FindWords(1, "TACT", 99), (Words{"CAT", "ACT"}));
    EXPECT_EQ(FindWords(7, "TACT", 100), (Words{"CAT", "ACT"}));
}

TEST(FindWords, MissingListRaisesCannotOpen) {
    TempDir dir;
    WorkingDirectory cwd(dir.path());
    try {
        FindWords(1, "WORD", 50);
        FAIL() << "no error raised";
    } catch (const EFOpenError& error) {
        EXPECT_STREQ(error.what(), "Cannot open file Lib.ENG");
    }
}

TEST(MillisecondsSinceMidnightUtc, WithinADay) {
    EXPECT_LT(MillisecondsSinceMidnightUtc(), 86400000u);
}

}  // namespace
