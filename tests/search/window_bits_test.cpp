// Each vector level's window bits against the plain version's, on one 64-byte window and a named
// table of set shapes: a failure prints 64 bytes, not a list.
#include "search/window_bits.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace {

// Every kind of byte: letters, breaks in each arrangement, NUL, '!', and the upper half; the
// rest of the 64 bytes are letters.
std::string MakeWindow() {
    constexpr char kBytes[] =
        "AB\r\nC\rD\n\r\nE!\0F\xc0\xe0\xff\x7f PROGRAMMER\r\r\n\n\xa8\xb8\x80\x01\x0e\x10 zZ\x9f"
        "\x21\x41\x61\xc1\xd1";
    std::string window(kBytes, sizeof kBytes - 1);
    window.resize(kWindowSize, 'Q');
    return window;
}
const std::string kWindow = MakeWindow();

struct SetShape {
    const char* name;
    ByteSet set;
};

ByteSet SetOf(std::string_view bytes) {
    ByteSet set;
    for (const char b : bytes) set.add(static_cast<unsigned char>(b));
    return set;
}

const SetShape kShapes[] = {
    {"OneMember", SetOf("A")},
    // As many members as SSE2 compares one by one, then one more.
    {"SixteenMembers", SetOf("ABCDEFGHIJKLMNOP")},
    {"SeventeenMembers", SetOf("ABCDEFGHIJKLMNOPQ")},
    // Eight high nibbles have exact nibble classes; a ninth has none.
    {"EightHighNibbles", SetOf("\x01\x11!1AQaq")},
    {"NineHighNibbles", SetOf("\x01\x11!1AQaq\x81")},
    {"AllBytes", ByteSet::All()},
};

constexpr const char* kLevelNames[] = {"Portable", "Sse2", "Avx2", "Avx512"};

class WindowBitsOnEveryLevel : public testing::TestWithParam<std::tuple<VectorLevel, SetShape>> {
protected:
    void TearDown() override { UseVectorLevel(BestVectorLevel()); }
};

TEST_P(WindowBitsOnEveryLevel, AgreeWithThePlainVersion) {
    const auto& [level, shape] = GetParam();
    if (level > BestVectorLevel()) GTEST_SKIP() << "this processor lacks the instructions";
    UseVectorLevel(VectorLevel::kPortable);
    const WindowBits expected = FindWindowBits(kWindow.data(), shape.set);
    UseVectorLevel(level);
    const WindowBits bits = FindWindowBits(kWindow.data(), shape.set);
    EXPECT_EQ(bits.crs, expected.crs);
    EXPECT_EQ(bits.lfs, expected.lfs);
    EXPECT_EQ(bits.nuls, expected.nuls);
    EXPECT_EQ(bits.foreign, expected.foreign);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, WindowBitsOnEveryLevel,
    testing::Combine(testing::Values(VectorLevel::kSse2, VectorLevel::kAvx2, VectorLevel::kAvx512),
                     testing::ValuesIn(kShapes)),
    [](const auto& info) {
        return std::string(kLevelNames[static_cast<int>(std::get<0>(info.param))]) +
               std::get<1>(info.param).name;
    });

}  // namespace
