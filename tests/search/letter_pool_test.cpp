// The letter test, of bytes and of UTF-8 characters, against tables of cases and against the
// marking algorithm on generated text.
#include "search/letter_pool.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>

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

// In UTF-8 a letter is a character however many bytes it has; a byte that starts none is a
// letter of its own.
class Utf8LetterTable : public testing::TestWithParam<LetterCase> {};

TEST_P(Utf8LetterTable, MatchesExpectedAndReference) {
    const auto& c = GetParam();
    EXPECT_EQ(LetterPool(c.letters, ListEncoding::kUtf8).canMake(c.word), c.expected);
    EXPECT_EQ(ReferenceCanMakeWord(DecodeEntry(c.letters, ListEncoding::kUtf8),
                                   DecodeEntry(c.word, ListEncoding::kUtf8)),
              c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8LetterTable,
    testing::Values(LetterCase{{"SubsetOutOfOrder"}, "ПРОГРАММА", "МАМА", true},
                    LetterCase{{"DoubleInWordSingleInPool"}, "ПРОГРАММА", "ПАП", false},
                    LetterCase{{"FourByteCharacters"}, "😀A😀", "😀😀", true},
                    LetterCase{{"MarkerInWordNeedsNoPartner"}, "Ж", "!Ж!", true},
                    LetterCase{{"MarkersInBoth"}, "!Ж", "!Ж!", true},
                    LetterCase{{"MarkerInPoolIsNoLetter"}, "!Ж", "ЖР", false},
                    // The pool's bytes are all there, but the A0 of Р stands alone: no letter.
                    LetterCase{{"StrayByteOfAPoolLetter"}, "ЖР", "Ж\xa0", false},
                    LetterCase{{"SameBytesOtherCharacter"}, "Ж\xa0", "\xd0\xa0", false},
                    LetterCase{{"ByteThatStartsNoCharacterPairsItself"}, "A\xff", "\xff", true},
                    LetterCase{{"BytesThatStartNoCharacterDiffer"}, "A\xff", "\xfe", false},
                    LetterCase{{"EmptyWord"}, "ЖР", "", true}),
    CaseName());

// Text of whole characters and of bytes that start none, in small pieces that can join into
// others ("\xd0" "\x96" is Ж).
std::string RandomUtf8(std::mt19937& random, std::size_t maxPieces) {
    static constexpr std::string_view kPieces[] = {"A", "!", "Ж", "Р", "€", "😀", "\xd0", "\x96"};
    std::string text;
    for (std::size_t n = random() % (maxPieces + 1); n > 0; --n) text += kPieces[random() % 8];
    return text;
}

TEST(Utf8LetterPool, ReusedPoolAgreesWithMarking) {
    std::mt19937 random(4711);
    for (int round = 0; round < 200; ++round) {
        const auto letters = RandomUtf8(random, 14);
        const auto pooled = DecodeEntry(letters, ListEncoding::kUtf8);
        LetterPool pool(letters, ListEncoding::kUtf8);
        for (int i = 0; i < 500; ++i) {
            const auto word = RandomUtf8(random, 16);
            ASSERT_EQ(pool.canMake(word),
                      ReferenceCanMakeWord(pooled, DecodeEntry(word, ListEncoding::kUtf8)))
                << "letters '" << letters << "' word '" << word << "'";
        }
    }
}

// More distinct characters than fit the packed counts, or a byte's numbers: the count of each
// still decides, the '!' among them included.
TEST(Utf8LetterPool, HundredsOfDistinctCharacters) {
    std::u32string pool = U"!";
    for (char32_t c = U'一'; c < U'一' + 300; ++c) pool += c;
    const std::string letters = EncodeForList(pool, ListEncoding::kUtf8);
    LetterPool characters(letters, ListEncoding::kUtf8);
    std::u32string reversed(pool.rbegin(), pool.rend());
    EXPECT_TRUE(characters.canMake(EncodeForList(reversed, ListEncoding::kUtf8)));
    EXPECT_TRUE(characters.canMake(EncodeForList(U"!!" + pool, ListEncoding::kUtf8)));
    EXPECT_FALSE(characters.canMake(EncodeForList(pool + U"一", ListEncoding::kUtf8)));
    EXPECT_FALSE(characters.canMake(EncodeForList(pool + U"😀", ListEncoding::kUtf8)));
    EXPECT_EQ(characters.lengthOf(letters), pool.size());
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
