// What a letter is in each list encoding, and the typed word made into a list's text.
#include "search/list_encoding.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/named_case.h"

namespace {

struct DecodeCase : NamedCase {
    std::string entry;
    ListEncoding encoding;
    std::u32string letters;
};

class DecodeEntryTable : public testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeEntryTable, GivesOneLetterEach) {
    const auto& c = GetParam();
    EXPECT_EQ(DecodeEntry(c.entry, c.encoding), c.letters);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, DecodeEntryTable,
    testing::Values(
        DecodeCase{{"Windows1251ByteByByte"}, "\xcc\xc0?", ListEncoding::kWindows1251, U"МА?"},
        DecodeCase{{"Utf8CharacterByCharacter"}, "МА😀", ListEncoding::kUtf8, U"МА😀"},
        // Past U+10FFFF, where no character of a typed word can be.
        DecodeCase{{"Utf8BytesThatStartNoCharacter"},
                   std::string("A\xff\xe2\x82") + "B",
                   ListEncoding::kUtf8,
                   {U'A', 0x1100FF, 0x1100E2, 0x110082, U'B'}}),
    CaseName());

TEST(EncodeForList, Windows1251MakesAQuestionMarkOfWhatItLacks) {
    EXPECT_EQ(EncodeForList(U"МА€中", ListEncoding::kWindows1251), "\xcc\xc0\x88?");
    EXPECT_EQ(EncodeForList(U"МА€中", ListEncoding::kUtf8), "МА€中");
}

}  // namespace
