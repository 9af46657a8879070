// UTF-16 to and from UTF-8: surrogate pairs, and what becomes U+FFFD.
#include "search/utf16.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/named_case.h"

namespace {

// Each row holds the same text in both encodings, so one row checks the conversion in each
// direction.
struct Utf16Case : NamedCase {
    std::string utf8;
    std::u16string utf16;
};

class BothWays : public testing::TestWithParam<Utf16Case> {};

// A row passes only if each form converts to exactly the other, so a row cannot hold invalid
// input; invalid input has its own tests below.
TEST_P(BothWays, ConvertEachIntoTheOther) {
    const auto& c = GetParam();
    EXPECT_EQ(Utf8ToUtf16(c.utf8), c.utf16);
    EXPECT_EQ(Utf16ToUtf8(c.utf16), c.utf8);
}

INSTANTIATE_TEST_SUITE_P(Texts, BothWays,
                         testing::Values(Utf16Case{{"Empty"}, "", u""},
                                         Utf16Case{{"Ascii"}, "Lib.RUS", u"Lib.RUS"},
                                         Utf16Case{{"Cyrillic"}, "Слова.txt", u"Слова.txt"},
                                         Utf16Case{{"LastBeforePairs"}, "\uFFFF", u"\uFFFF"},
                                         Utf16Case{{"SurrogatePair"}, "A😀B", u"A😀B"},
                                         Utf16Case{{"LastCharacter"}, "\U0010FFFF", u"\U0010FFFF"}),
                         CaseName());

// "\xff" can start nothing and "\xd0" is followed by 'B' instead of a continuation byte, so each
// gives one U+FFFD; the cut-off "\xe2\x82" gives two, one for each byte rather than one for the
// sequence.
TEST(Utf8ToUtf16, EachByteThatStartsNoCharacterIsAReplacement) {
    const std::string invalid = std::string("A\xff\xd0") + "B\xe2\x82";
    EXPECT_EQ(Utf8ToUtf16(invalid), u"A\uFFFD\uFFFDB\uFFFD\uFFFD");
}

// 0xD83D before 'B' lacks its low half, 0xDE00 has no high half before it, and the last 0xD83D is
// cut off by the end; each becomes one U+FFFD.
TEST(Utf16ToUtf8, LoneSurrogatesAreReplacements) {
    const std::u16string lone = {u'A', 0xD83D, u'B', 0xDE00, 0xD83D};
    EXPECT_EQ(Utf16ToUtf8(lone), "A\uFFFDB\uFFFD\uFFFD");
}

}  // namespace
