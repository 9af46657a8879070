// The one converter between Unicode and the lists' Windows-1251 bytes.
#include "search/windows1251.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The bytes cover both ends of each alphabet: А–Я is 0xC0–0xDF and а–я is 0xE0–0xFF. Ё, ё and №
// sit apart at 0xA8, 0xB8 and 0xB9.
TEST(Windows1251, RussianAlphabetBothWays) {
    const std::u32string russian = U"АБВЯабвяЁё№";
    const std::string bytes = "\xc0\xc1\xc2\xdf\xe0\xe1\xe2\xff\xa8\xb8\xb9";
    EXPECT_EQ(ToWindows1251(russian), bytes);
    EXPECT_EQ(FromWindows1251(bytes), russian);
}

TEST(Windows1251, CharactersItLacksBecomeQuestionMarks) {
    EXPECT_EQ(ToWindows1251(U"A\u00e9\u4e2d\U0001F600B"), "A???B");
}

// This passes only if all 256 bytes map to distinct characters.
TEST(Windows1251, EveryByteSurvivesTheWayBack) {
    std::string all;
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
    EXPECT_EQ(ToWindows1251(FromWindows1251(all)), all);
}

}  // namespace
