// Letters set aside, letters lacking, and a phrase's words and letters.
#include "search/typed_letters.h"

#include <gtest/gtest.h>

namespace {

TEST(SetAside, TakesOutOneLetterForEachTimeItIsUsed) {
    EXPECT_EQ(SetAside(U"ПРОГРАММА", U"АМА"), U"ПРОГРМ");
    EXPECT_EQ(SetAside(U"ПРОГРАММА", U"Р А"), U"ПОГРММА");  // spaces in the used letters ignored
    EXPECT_EQ(SetAside(U"DODO", U""), U"DODO");
    EXPECT_EQ(SetAside(U"ПРОГРАММА", U"ППР"), std::nullopt);
    EXPECT_EQ(SetAside(U"ABC", U"a"), std::nullopt);  // no case folding
}

TEST(LettersLacking, OnePerMissingTimeInTheWordsOrder) {
    EXPECT_EQ(LettersLacking(U"ПРОГРАММА", U"РАМКА"), U"К");
    EXPECT_EQ(LettersLacking(U"ABC", U"CCAXB"), U"CX");
    EXPECT_EQ(LettersLacking(U"ABC", U"A!"), U"");  // a marker needs no letter
    EXPECT_EQ(LettersLacking(U"A!", U"A!!"), U"");
    EXPECT_EQ(LettersLacking(U"!", U"A"), U"A");  // and supplies none
}

TEST(Phrase, WordsAndLetters) {
    EXPECT_EQ(WithoutSpaces(U" THE QUICK  FOX "), U"THEQUICKFOX");
    EXPECT_EQ(WordsOf(U" THE QUICK  FOX "),
              (std::vector<std::u32string>{U"THE", U"QUICK", U"FOX"}));
    EXPECT_TRUE(WordsOf(U"   ").empty());
}

}  // namespace
