// The scan of a list and its draw: the filters, the draw, the letters in each encoding, on every
// vector level and on generated lists.
#include "search/list_search.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "search/word_list.h"
#include "tests/support/list_entries.h"
#include "tests/support/named_case.h"
#include "tests/support/reference.h"
#include "tests/support/temp_dir.h"
#include "tests/support/vector_levels.h"

namespace {

using Words = std::vector<std::string>;

// How a search reads its list: none of these may change what it finds.
struct Reading {
    ListEncoding encoding = ListEncoding::kWindows1251;
    std::size_t blockSize = kDefaultBlockSize;
    VectorLevel level = BestVectorLevel();
};

Words SearchFile(const std::string& path, const std::string& typed, int coefficient,
                 std::uint32_t seed = 1, const Reading& reading = {}) {
    SearchRandom random(seed);
    Words accepted;
    const auto open = [&](const EntryFilter& filter) {
        return LoadWordList(path, filter, reading.blockSize, reading.level);
    };
    SearchWordList(open, typed, reading.encoding, coefficient, random, [&](std::string_view word) {
        accepted.emplace_back(word);
        return true;
    });
    return accepted;
}

struct FilterCase : NamedCase {
    Words list;
    std::string typed;
    Words expected;
};

class Filters : public testing::TestWithParam<FilterCase> {};

TEST_P(Filters, AtFullCoefficientReturnEveryPassingEntryInOrder) {
    const auto& c = GetParam();
    TempDir dir;
    const auto path = dir.write("list", ListText(c.list));
    EXPECT_EQ(SearchFile(path, c.typed, 100), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Filters,
    testing::Values(
        FilterCase{{"MadeFromLetters"},
                   {"RAM", "ARM", "RAMP", "ROAM", "GRAM", "MAMA"},
                   "PROGRAM",
                   {"RAM", "ARM", "RAMP", "ROAM", "GRAM"}},
        FilterCase{{"TypedWordItselfNeverReported"}, {"ABC", "BCA", "ABC", "ABC"}, "ABC", {"BCA"}},
        FilterCase{{"DuplicatesEachReported"}, {"AB", "AB"}, "ABC", {"AB", "AB"}},
        FilterCase{{"NoCaseFolding"}, {"ab", "AB", "Ab"}, "ABC", {"AB"}},
        FilterCase{{"SmallTypedFindsNoCapitals"}, {"ab", "AB"}, "abc", {"ab"}},
        // Markers make these spellable, so only the length filter keeps the longer one out.
        FilterCase{{"LongerEntrySkipped"}, {"!A", "!!A", "!!!A"}, "AB", {"!A"}},
        FilterCase{{"EmptyEntryPassesForNonEmptyWord"}, {"", "A", ""}, "AB", {"", "A", ""}},
        FilterCase{{"EmptyTypedWordFindsNothing"}, {"", "A", ""}, "", {}},
        FilterCase{{"SpaceIsALetter"}, {"A ", " A", "A"}, "A", {}},
        FilterCase{{"Windows1251"},
                   {"\xcc\xc0\xcc\xc0", "\xd0\xc0\xcc\xc0"},
                   "\xcf\xd0\xce\xc3\xd0\xc0\xcc\xcc\xc0",
                   {"\xcc\xc0\xcc\xc0", "\xd0\xc0\xcc\xc0"}}),
    CaseName());

class Draw : public testing::Test {
protected:
    // Every entry passes the filters for the typed word "AB".
    static constexpr int kEntries = 100000;
    TempDir dir;
    std::string path = dir.write("list", ListText(Words(kEntries, "A")));
};

TEST_F(Draw, NinetyNineAndAboveAcceptEverything) {
    for (const int coefficient : {99, 100, 1000}) {
        EXPECT_EQ(SearchFile(path, "AB", coefficient).size(), std::size_t{kEntries});
    }
}

TEST_F(Draw, MinusOneAndBelowAcceptNothing) {
    for (const int coefficient : {-1, -100})
        EXPECT_TRUE(SearchFile(path, "AB", coefficient).empty());
}

TEST_F(Draw, ShareAcceptedIsNearCoefficientPlusOneInAHundred) {
    for (const int coefficient : {0, 1, 50, 98}) {
        const double expected = (coefficient + 1) / 100.0;
        const double share = double(SearchFile(path, "AB", coefficient, 2024).size()) / kEntries;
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
        EXPECT_EQ(SearchFile(mixedPath, "AABB", 50, seed),
                  SearchFile(passingPath, "AABB", 50, seed));
    }
}

// The search skips most entries inside the reader; the result must still be exactly what the
// plain rules give, whatever the bytes.
std::string RandomBytes(std::mt19937& random, std::size_t length, std::string_view alphabet) {
    std::string bytes(length, ' ');
    for (char& c : bytes) c = alphabet[random() % alphabet.size()];
    return bytes;
}

std::string RandomTypedWord(std::mt19937& random) {
    // Mostly a few letters sharing nibbles with others in the list; now and then each letter
    // many times over, or dozens of any bytes, which take other paths through the search.
    switch (random() % 6) {
        case 0: {
            std::string typed(20 + random() % 40, ' ');
            for (char& c : typed) c = static_cast<char>(random() % 256);
            return typed;
        }
        case 1: {
            std::string typed;
            for (std::size_t times = 1 + random() % 6; times > 0; --times) typed += "AQRB!";
            return typed + RandomBytes(random, random() % 3, "AQRBC");
        }
        default:
            return RandomBytes(random, random() % 8, "AARQB!\xc0\xd1");
    }
}

// Mostly small lists, every tenth longer than the reader's blocks, written once for every level:
// a list is read only once the clock has ticked past its writing, so they are all written first.
struct GeneratedRound {
    std::string path;
    std::string typed;
    std::size_t blockSize;
    std::vector<std::string> expected;
};

const std::vector<GeneratedRound>& GeneratedRounds() {
    static const TempDir dir;
    static const std::vector<GeneratedRound> rounds = [] {
        std::mt19937 random(31337);
        constexpr std::string_view kListBytes("AAARQBC!a\xc0\xd1\x01\r\r\n\n\n\0", 18);
        std::vector<GeneratedRound> made;
        for (int round = 0; round < 400; ++round) {
            const std::size_t length =
                round % 10 == 0 ? 300000 + random() % 300000 : random() % 3000;
            std::string text = RandomBytes(random, length, kListBytes);
            if (round % 2 == 0) std::erase(text, '\0');
            std::string typed = RandomTypedWord(random);
            // Odd small blocks now and then, so that entries and CR LF pairs straddle them.
            const std::size_t blockSize = round % 3 == 0 ? 1 + random() % 200 : kDefaultBlockSize;
            auto expected = ReferenceSearch(text, typed);
            made.push_back({dir.write("list" + std::to_string(round), text), std::move(typed),
                            blockSize, std::move(expected)});
        }
        return made;
    }();
    return rounds;
}

class SearchOnEveryVectorLevel : public testing::TestWithParam<VectorLevel> {};

TEST_P(SearchOnEveryVectorLevel, AgreesWithTheRulesOnGeneratedLists) {
    if (GetParam() > BestVectorLevel()) GTEST_SKIP() << "this processor lacks the instructions";
    const auto& rounds = GeneratedRounds();
    for (std::size_t round = 0; round < rounds.size(); ++round) {
        const auto& r = rounds[round];
        const Reading reading{ListEncoding::kWindows1251, r.blockSize, GetParam()};
        ASSERT_EQ(SearchFile(r.path, r.typed, 100, 1, reading), r.expected)
            << "round " << round << " typed '" << r.typed << "' blocks of " << r.blockSize;
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, SearchOnEveryVectorLevel, EveryVectorLevel(), LevelRowName());

// In UTF-8 a letter is a character. The reader's byte filter passes entries whose bytes spell
// other characters, or that hold more letters than the typed word; the letter test must still
// give exactly what the rules give. Bytes that start no character are among the pieces, and
// neighbours can join into one ("\xd0" "\x96" is Ж).
TEST(SearchUtf8, AgreesWithTheRulesOnGeneratedLists) {
    static constexpr std::string_view kPieces[] = {"A", "Ж",    "Р",    "€",    "😀",
                                                   "!", "\xd0", "\x96", "\r\n", "\n"};
    constexpr std::size_t kLetterPieces = 8;  // the typed word has no line breaks
    std::mt19937 random(2718);
    const TempDir dir;
    struct Round {
        std::string path;
        std::string typed;
        std::size_t blockSize;
        Words expected;
    };
    // All written first, so that no list waits for the clock to tick past its writing.
    std::vector<Round> rounds;
    for (int round = 0; round < 300; ++round) {
        std::string text;
        for (std::size_t n = random() % 400; n > 0; --n) text += kPieces[random() % 10];
        std::string typed;
        for (std::size_t n = random() % 8; n > 0; --n) typed += kPieces[random() % kLetterPieces];
        const std::size_t blockSize = round % 3 == 0 ? 1 + random() % 50 : kDefaultBlockSize;
        auto expected = ReferenceSearch(text, typed, ListEncoding::kUtf8);
        rounds.push_back({dir.write("list" + std::to_string(round), text), std::move(typed),
                          blockSize, std::move(expected)});
    }
    for (const auto& r : rounds) {
        const Reading reading{ListEncoding::kUtf8, r.blockSize, BestVectorLevel()};
        ASSERT_EQ(SearchFile(r.path, r.typed, 100, 1, reading), r.expected)
            << "typed '" << r.typed << "' in " << r.path;
    }
}

TEST(SearchWordList, BinaryGarbageListGivesWhatTheRulesGive) {
    std::mt19937 random(4242);
    std::string garbage(1 << 20, ' ');
    for (char& c : garbage) c = static_cast<char>(random() % 256);
    std::string typed(12, ' ');
    for (char& c : typed) c = static_cast<char>(random() % 256);
    TempDir dir;
    EXPECT_EQ(SearchFile(dir.write("list", garbage), typed, 100), ReferenceSearch(garbage, typed));
    std::erase(garbage, '\0');
    EXPECT_EQ(SearchFile(dir.write("list", garbage), typed, 100), ReferenceSearch(garbage, typed));
}

TEST(MillisecondsSinceMidnightUtc, CountsFromMidnightOfTheUtcDay) {
    using namespace std::chrono;
    const sys_days day = 2026y / December / 15;
    EXPECT_EQ(MillisecondsSinceMidnightUtc(day), 0u);
    EXPECT_EQ(MillisecondsSinceMidnightUtc(day + 23h + 59min + 59s + 999ms), 86399999u);
    EXPECT_EQ(MillisecondsSinceMidnightUtc(day + 13h + 7min + 2s + 45ms), 47222045u);
    EXPECT_LT(MillisecondsSinceMidnightUtc(), 86400000u);
}

}  // namespace
