// The letter test against a table of cases and against the marking algorithm on generated text.
#include "search/letter_pool.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "tests/support/named_case.h"
#include "tests/support/reference.h"

namespace {

struct LetterCase : NamedCase {
    std::string letters;
    std::string word;
    bool expected;
};

class CanMakeWordTable : public testing::TestWithParam<LetterCase> {};

TEST_P(CanMakeWordTable, MatchesExpectedAndReference) {
    const auto& c = GetParam();
    EXPECT_EQ(CanMakeWord(c.letters, c.word), c.expected);
    EXPECT_EQ(ReferenceCanMakeWord(c.letters, c.word), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CanMakeWordTable,
    testing::Values(
        LetterCase{{"EmptyWordEmptyPool"}, "", "", true},
        LetterCase{{"EmptyWord"}, "ABC", "", true}, LetterCase{{"LongerWord"}, "AB", "ABC", false},
        LetterCase{{"SameWord"}, "PROGRAM", "PROGRAM", true},
        LetterCase{{"Rearranged"}, "PROGRAM", "MARGORP", true},
        LetterCase{{"SubsetOutOfOrder"}, "PROGRAM", "ROAM", true},
        LetterCase{{"DoubleInWordSingleInPool"}, "PROGAM", "ARRAY", false},
        LetterCase{{"DoubleInBoth"}, "PROGRAM", "ROR", true},
        LetterCase{{"TripleInWordDoubleInPool"}, "PROGRAM", "RRR", false},
        LetterCase{{"SmallDoesNotPairCapital"}, "ABC", "a", false},
        LetterCase{{"CapitalDoesNotPairSmall"}, "abc", "A", false},
        LetterCase{{"MarkerInWordNeedsNoPartner"}, "AB", "A!", true},
        LetterCase{{"MarkersMakeWordLonger"}, "A", "!!!A!", true},
        LetterCase{{"MarkerInPoolPairsNothing"}, "!A", "!", true},
        LetterCase{{"MarkerInPoolIsNoLetter"}, "!A", "A!B", false},
        LetterCase{
            {"Cyrillic1251"}, "\xcf\xd0\xce\xc3\xd0\xc0\xcc\xcc\xc0", "\xcc\xc0\xcc\xc0", true},
        LetterCase{{"HighBytesDiffer"}, "\xc5", "\xa8", false},
        LetterCase{{"NulIsALetter"}, std::string("A\0B", 3), std::string("\0", 1), true}),
    CaseName());

std::string RandomText(std::mt19937& random, std::size_t maxLength) {
    // A small alphabet, so that letters repeat and words often fit; '!' and high bytes included.
    static constexpr char kAlphabet[] = {'A', 'B', 'C', '!', 'a', '\xc0', '\xff', '\0'};
    std::string text(random() % (maxLength + 1), ' ');
    for (char& c : text) c = kAlphabet[random() % sizeof kAlphabet];
    return text;
}

TEST(CanMakeWord, AgreesWithMarkingOnGeneratedText) {
    std::mt19937 random(12345);
    for (int i = 0; i < 200000; ++i) {
        const auto letters = RandomText(random, 10);
        const auto word = RandomText(random, 12);
        ASSERT_EQ(CanMakeWord(letters, word), ReferenceCanMakeWord(letters, word))
            << "letters '" << letters << "' word '" << word << "'";
    }
}

// A search asks one pool about many words, so every answer must leave the pool as it found it.
TEST(LetterPool, ReusedPoolAgreesWithMarking) {
    std::mt19937 random(777);
    for (int round = 0; round < 200; ++round) {
        const auto letters = RandomText(random, 16);
        LetterPool pool(letters);
        for (int i = 0; i < 1000; ++i) {
            const auto word = RandomText(random, 18);
            ASSERT_EQ(pool.canMake(word), ReferenceCanMakeWord(letters, word))
                << "letters '" << letters << "' word '" << word << "'";
        }
    }
}

}  // namespace
