// The anagram search: hand-checked sets and their order, the draw, stopping, and agreement with
// the rules on generated Russian lists in both encodings.
#include "search/anagrams.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "search/word_list.h"
#include "tests/support/list_entries.h"
#include "tests/support/named_case.h"
#include "tests/support/reference.h"
#include "tests/support/temp_dir.h"

namespace {

using Words = std::vector<std::string>;
using Sets = std::vector<Words>;

// The finder hands its own EntryFilter to the opener, so which entries it reads is its choice; the
// list is read from the file at path, in Windows-1251 with default length limits unless the caller
// gives others.
AnagramFinder FinderFor(const std::string& path, const std::string& letters,
                        ListEncoding encoding = ListEncoding::kWindows1251,
                        const LengthLimits& lengths = {}) {
    return AnagramFinder([&](const EntryFilter& filter) { return LoadWordList(path, filter); },
                         letters, encoding, lengths);
}

// Copies each word out of the views the sink receives, keeping the sets in the order they arrive;
// the sink always answers true, so the search runs to its end, and coefficient 100 with seed 1 is
// the default.
Sets FindSets(const AnagramFinder& finder, const AnagramQuery& query, int coefficient = 100,
              std::uint32_t seed = 1) {
    SearchRandom random(seed);
    Sets sets;
    AnagramSink sink;
    sink.found = [&](std::span<const std::string_view> words) {
        sets.emplace_back(words.begin(), words.end());
        return true;
    };
    finder.find(query, coefficient, random, sink);
    return sets;
}

// The list of the hand-checked cases, in this order.
const Words kList = {"DO", "DODO", "OD", "GOD", "DOG", "GO", "O", "D", "GOOD"};

// One hand-checked case: the list written to a file, the pool's letters, the per-word length
// limits, the query, the encoding, and the sets expected in the order they are found.
struct SetCase : NamedCase {
    Words list;
    std::string letters;
    LengthLimits lengths;
    AnagramQuery query;
    ListEncoding encoding;
    Sets expected;
};

class HandChecked : public testing::TestWithParam<SetCase> {};

// Each case writes its list into a fresh TempDir, so no case sees another's file.
TEST_P(HandChecked, SetsInOrder) {
    const auto& c = GetParam();
    TempDir dir;
    const auto finder =
        FinderFor(dir.write("list", ListText(c.list)), c.letters, c.encoding, c.lengths);
    EXPECT_EQ(FindSets(finder, c.query), c.expected);
}

const ListEncoding k1251 = ListEncoding::kWindows1251;

// Query fields are the most words per set, a word every set must contain, and the words left out;
// in the first case the pool D,O,D,O with DODO left out drops the one-word set {DODO}, so two-word
// sets come first, then three, then O O D D.
INSTANTIATE_TEST_SUITE_P(
    Cases, HandChecked,
    testing::Values(
        // Fewer words first, then the list's order word by word; DO DO uses a word twice.
        SetCase{{"FewestWordsFirstThenListOrder"},
                kList,
                "DODO",
                {},
                {SIZE_MAX, "", {"DODO"}},
                k1251,
                {{"DO", "DO"},
                 {"DO", "OD"},
                 {"OD", "OD"},
                 {"DO", "O", "D"},
                 {"OD", "O", "D"},
                 {"O", "O", "D", "D"}}},
        SetCase{{"AtMostTwoWords"},
                kList,
                "DODO",
                {},
                {2, "", {}},
                k1251,
                {{"DODO"}, {"DO", "DO"}, {"DO", "OD"}, {"OD", "OD"}}},
        SetCase{{"ContainingAWordKeepsItInListOrder"},
                kList,
                "GOODDO",
                {},
                {SIZE_MAX, "GOD", {}},
                k1251,
                {{"DO", "GOD", "O"}, {"OD", "GOD", "O"}, {"GOD", "O", "O", "D"}}},
        SetCase{{"ContainingWordTwice"},
                {"AB", "A", "B"},
                "ABAB",
                {},
                {SIZE_MAX, "AB", {}},
                k1251,
                {{"AB", "AB"}, {"AB", "A", "B"}}},
        SetCase{{"EveryWordAtLeastTwoLetters"},
                kList,
                "GOODDO",
                {2, SIZE_MAX},
                {},
                k1251,
                {{"DO", "GOOD"},
                 {"DODO", "GO"},
                 {"OD", "GOOD"},
                 {"DO", "DO", "GO"},
                 {"DO", "OD", "GO"},
                 {"OD", "OD", "GO"}}},
        SetCase{
            {"EveryWordAtMostOneLetter"}, kList, "DODO", {0, 1}, {}, k1251, {{"O", "O", "D", "D"}}},
        SetCase{{"PhraseLeftOutAsItsWords"},
                {"DO", "OD"},
                "DODO",
                {},
                {SIZE_MAX, "", {"DO", "DO"}},
                k1251,
                {{"DO", "OD"}, {"OD", "OD"}}},
        SetCase{{"ListDuplicatesTakenOnce"},
                {"AB", "AB", "BA"},
                "ABAB",
                {},
                {},
                k1251,
                {{"AB", "AB"}, {"AB", "BA"}, {"BA", "BA"}}},
        SetCase{{"NoCaseFolding"}, {"ab", "AB", "a"}, "ABAB", {}, {}, k1251, {{"AB", "AB"}}},
        SetCase{{"EmptyEntriesAndMarkedOnesStandInNoSet"},
                {"", "A!", "!", "A"},
                "AA",
                {},
                {},
                k1251,
                {{"A", "A"}}},
        // Whatever word is left out: an empty entry once passed only because it equalled an
        // empty left-out word, and the search divided by its length.
        SetCase{{"EmptyEntryWithAWordLeftOut"},
                {"", "A", "AA"},
                "AA",
                {},
                {SIZE_MAX, "", {"AA"}},
                k1251,
                {{"A", "A"}}},
        // 52 letters, A 16 times: A's field is 6 bits wide, and the fields fill two lanes.
        SetCase{
            {"LetterSixteenTimesAndTwoLanes"},
            {"AAAAAAAAAAAAAAA", "ABCDEFGHIJKLM", "NOPQRSTUVWXYZ", "abcdefghijklm", "nopqrstuvwxyz",
             "abcdefghijklmnopqrstuvwxyz", "AAAAAAAAAAAAAAAA"},
            "AAAAAAAAAAAAAAAABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz",
            {},
            {},
            k1251,
            {{"AAAAAAAAAAAAAAA", "ABCDEFGHIJKLM", "NOPQRSTUVWXYZ", "abcdefghijklmnopqrstuvwxyz"},
             {"AAAAAAAAAAAAAAA", "ABCDEFGHIJKLM", "NOPQRSTUVWXYZ", "abcdefghijklm",
              "nopqrstuvwxyz"}}},
        SetCase{{"MarkerInThePoolMakesNoSet"}, {"A", "!"}, "A!", {}, {}, k1251, {}},
        SetCase{{"Windows1251"},
                {"\xca\xce\xd2", "\xd2\xce\xca", "\xca\xd2\xce", "\xce\xca",
                 "\xd2"},  // КОТ ТОК КТО ОК Т
                "\xca\xce\xd2",
                {},
                {SIZE_MAX, "", {"\xca\xce\xd2"}},
                k1251,
                {{"\xd2\xce\xca"}, {"\xca\xd2\xce"}, {"\xce\xca", "\xd2"}}},
        // A letter is a character: Ж and Р share a first byte.
        SetCase{{"Utf8LetterIsACharacter"},
                {"ЖОК", "РОК", "ОК", "Ж", "\xd0"},
                "ЖОК",
                {},
                {SIZE_MAX, "", {"ЖОК"}},
                ListEncoding::kUtf8,
                {{"ОК", "Ж"}}}),
    CaseName());

// Limits {0, 3} let a word have up to three letters, so GOD passes while the list's GOOD does not.
TEST(AnagramFinder, HoldsTheWordsThePoolCanMake) {
    TempDir dir;
    const auto finder = FinderFor(dir.write("list", ListText(kList)), "GOODDO", k1251, {0, 3});
    EXPECT_TRUE(finder.holds("GOD"));
    EXPECT_FALSE(finder.holds("GOOD"));  // longer than the limit
    EXPECT_FALSE(finder.holds("DOGS"));  // not in the list
}

// Eight letters and every word of one or two of them: each way to pair some of them off.
class AnagramDraw : public testing::Test {
protected:
    // Declared before finder so the directory exists when finder's initializer writes the list
    // into it; swapping the two members would write into an unconstructed TempDir.
    TempDir dir;
    // The list holds the 8 single letters and the 28 pairs a<b, 36 words, so each set spells all
    // eight letters as singles and disjoint pairs.
    AnagramFinder finder = [this] {
        Words list;
        const std::string letters = "ABCDEFGH";
        for (const char a : letters) {
            list.push_back(std::string(1, a));
            for (const char b : letters) {
                if (a < b) list.push_back(std::string{a, b});
            }
        }
        return FinderFor(dir.write("list", ListText(list)), letters);
    }();
    // Counted by number of pairs: 1 + 28 + 210 + 420 + 105 = 764.
    static constexpr std::size_t kSets = 764;  // the matchings of eight things
};

// 99 and above keep every set, -1 and below none, and between them each set draws once.
TEST_F(AnagramDraw, OneDrawPerSetInOrder) {
    // At coefficient 100 every set is kept, giving the full ordered list the draws are replayed
    // against.
    const Sets all = FindSets(finder, {});
    EXPECT_EQ(all.size(), kSets);
    // -1 must keep nothing, 99 everything, and 50 some; each is checked with three seeds.
    for (const int coefficient : {-1, 50, 99}) {
        for (const std::uint32_t seed : {1u, 7u, 86399999u}) {
            const Sets some = FindSets(finder, {}, coefficient, seed);
            SearchRandom random(seed);
            Sets expected;
            // Replays the same seed's draws over the full list, one WinsDraw per set in order; the
            // search matches only if it draws exactly once per set, in the same order, and never
            // for anything else.
            for (const auto& set : all) {
                if (WinsDraw(random, coefficient)) expected.push_back(set);
            }
            EXPECT_EQ(some, expected) << "coefficient " << coefficient << ", seed " << seed;
        }
    }
}

TEST_F(AnagramDraw, SinkEndsTheSearch) {
    SearchRandom random(1);
    std::size_t found = 0;
    AnagramSink sink;
    // Answers false on the third set, which must end the search with find returning false and no
    // fourth set reported.
    sink.found = [&](std::span<const std::string_view>) { return ++found < 3; };
    EXPECT_FALSE(finder.find({}, 100, random, sink));
    EXPECT_EQ(found, 3u);
}

TEST(AnagramFinder, KeepGoingEndsALongSearch) {
    TempDir dir;
    // Thirty letters and six short words give a great many sets, so the search would run long
    // without keepGoing.
    const auto finder =
        FinderFor(dir.write("list", ListText({"A", "B", "C", "AB", "BC", "AC"})),
                  std::string(10, 'A') + std::string(10, 'B') + std::string(10, 'C'));
    SearchRandom random(1);
    std::size_t asked = 0;
    AnagramSink sink;
    sink.found = [](std::span<const std::string_view>) { return true; };
    // Answers true once, then false on the second ask; asked staying at 2 shows the search stops
    // at the first false and asks no more.
    sink.keepGoing = [&] { return ++asked < 2; };
    // The stop is reported as false, as with a sink that refuses a set.
    EXPECT_FALSE(finder.find({}, 100, random, sink));
    EXPECT_EQ(asked, 2u);
}

// Generated Russian lists, in Windows-1251 and in UTF-8, against the rules.
TEST(AnagramsAgreeWithTheRules, OnGeneratedRussianLists) {
    // Seven Cyrillic letters keep the lists small enough that words often fit the pool.
    const std::u32string alphabet = U"АБВГОРК";
    std::mt19937 random(1917);
    TempDir dir;
    for (int round = 0; round < 200; ++round) {
        // Even rounds use Windows-1251 and odd rounds UTF-8, so each encoding gets 100 rounds.
        const auto encoding = round % 2 == 0 ? ListEncoding::kWindows1251 : ListEncoding::kUtf8;
        const auto letter = [&] { return alphabet.substr(random() % alphabet.size(), 1); };
        Words list;
        // Between 5 and 44 words of 1 to 4 letters, each encoded for the round's encoding before
        // it is written.
        for (std::size_t n = 5 + random() % 40; n > 0; --n) {
            std::u32string word;
            for (std::size_t length = 1 + random() % 4; length > 0; --length) word += letter();
            list.push_back(EncodeForList(word, encoding));
        }
        std::u32string typed;
        // The typed word has 3 to 8 letters and is itself the one word left out, mirrored into the
        // rules.
        for (std::size_t length = 3 + random() % 6; length > 0; --length) typed += letter();
        const std::string letters = EncodeForList(typed, encoding);
        ReferenceAnagramRules rules;
        // Limits sets to 1 to 4 words in both the query and the reference rules.
        rules.maxWords = 1 + random() % 4;
        AnagramQuery query{rules.maxWords, "", {letters}};
        rules.leftOut = query.leftOut;
        LengthLimits lengths;
        // Rounds 0, 3, 6 and so on limit every word to 2 or 3 letters; these rounds fall in both
        // encodings.
        if (round % 3 == 0) lengths = {2, 3};
        rules.minLength = lengths.min;
        rules.maxLength = lengths.max;
        const auto path = dir.write("list" + std::to_string(round), ListText(list));
        const auto finder = FinderFor(path, letters, encoding, lengths);
        // Rounds 1, 5, 9 and so on are all odd, so only UTF-8 rounds ask for a contained word, and
        // only when the finder holds the list's first word.
        if (round % 4 == 1 && finder.holds(list[0])) query.containing = rules.containing = list[0];
        // ASSERT stops at the first round that disagrees, and the message names it.
        ASSERT_EQ(FindSets(finder, query), ReferenceAnagrams(list, letters, encoding, rules))
            << "round " << round;
    }
}

}  // namespace
