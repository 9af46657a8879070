// The UTF-8 codec on the sequences that decide it: valid ones and each way of being invalid.
#include "search/utf8.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/named_case.h"

namespace {

// length is what DecodeUtf8 must return; character is checked only when length is not 0.
struct Utf8Case : NamedCase {
    std::string bytes;
    std::size_t length;  // 0: starts no character
    char32_t character;
};

class DecodeUtf8Table : public testing::TestWithParam<Utf8Case> {};

// DecodeUtf8 reads only the first character and returns its byte count. Encoding that character
// again must give back exactly those bytes, so "OnlyTheFirstCharacter" is compared with its first
// two bytes.
TEST_P(DecodeUtf8Table, DecodesValidAndRefusesInvalid) {
    const auto& c = GetParam();
    char32_t decoded = 0;
    EXPECT_EQ(DecodeUtf8(c.bytes, decoded), c.length);
    if (c.length == 0) return;
    EXPECT_EQ(decoded, c.character);
    EXPECT_EQ(EncodeUtf8(c.character), c.bytes.substr(0, c.length));
}

// The refused rows: an overlong encoding of zero, a surrogate, a value just above U+10FFFF, a lead
// byte without its continuation, and a continuation byte without a lead.
INSTANTIATE_TEST_SUITE_P(
    Sequences, DecodeUtf8Table,
    testing::Values(Utf8Case{{"Ascii"}, "A", 1, U'A'}, Utf8Case{{"CapitalYo"}, "\xd0\x81", 2, U'Ё'},
                    Utf8Case{{"OnlyTheFirstCharacter"}, "\xd0\x81\xd0\x81", 2, U'Ё'},
                    Utf8Case{{"ThreeBytes"}, "\xe2\x82\xac", 3, U'€'},
                    Utf8Case{{"LargestCharacter"}, "\xf4\x8f\xbf\xbf", 4, U'\U0010FFFF'},
                    Utf8Case{{"Overlong"}, "\xc0\x80", 0, 0},
                    Utf8Case{{"Surrogate"}, "\xed\xa0\x80", 0, 0},
                    Utf8Case{{"AboveTheLargest"}, "\xf4\x90\x80\x80", 0, 0},
                    Utf8Case{{"Truncated"}, "\xd0", 0, 0},
                    Utf8Case{{"StrayContinuation"}, "\x81", 0, 0}, Utf8Case{{"Empty"}, "", 0, 0}),
    CaseName());

}  // namespace
