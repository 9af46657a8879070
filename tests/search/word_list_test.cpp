// Splitting word-list files into entries, and the files that cannot be opened.
#include "search/word_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "tests/support/list_entries.h"
#include "tests/support/named_case.h"
#include "tests/support/open_failures.h"
#include "tests/support/reference.h"
#include "tests/support/temp_dir.h"

namespace {

struct SplitCase : NamedCase {
    std::string bytes;
    std::vector<std::string> expected;
};

class Splitting : public testing::TestWithParam<SplitCase> {};

TEST_P(Splitting, YieldsTheEntriesOfTheWholeText) {
    const auto& c = GetParam();
    TempDir dir;
    const auto path = dir.write("list", c.bytes);
    // Tiny blocks put a block boundary at every position of these short files.
    for (const std::size_t blockSize :
         {kDefaultBlockSize, std::size_t{1}, std::size_t{2}, std::size_t{3}}) {
        EXPECT_EQ(EntriesOf(path, blockSize), c.expected) << "blocks of " << blockSize;
    }
    EXPECT_EQ(ReferenceSplit(c.bytes), c.expected);
}

using Entries = std::vector<std::string>;
using namespace std::string_literals;

INSTANTIATE_TEST_SUITE_P(
    Files, Splitting,
    testing::Values(SplitCase{{"CrLf"}, "ONE\r\nTWO\r\n", Entries{"ONE", "TWO"}},
                    SplitCase{{"NoFinalBreak"}, "ONE\r\nTWO", Entries{"ONE", "TWO"}},
                    SplitCase{{"LfOnly"}, "ONE\nTWO\n", Entries{"ONE", "TWO"}},
                    SplitCase{{"CrOnly"}, "ONE\rTWO\r", Entries{"ONE", "TWO"}},
                    SplitCase{{"LfCrIsTwoBreaks"}, "ONE\n\rTWO", Entries{"ONE", "", "TWO"}},
                    SplitCase{{"CrCrLfIsTwoBreaks"}, "ONE\r\r\nTWO", Entries{"ONE", "", "TWO"}},
                    SplitCase{{"EmptyLines"}, "\r\n\r\nA\r\n\r\n", Entries{"", "", "A", ""}},
                    SplitCase{{"OnlyABreak"}, "\n", Entries{""}},
                    SplitCase{{"EmptyFile"}, "", Entries{}},
                    SplitCase{{"TrailingSpaceKept"}, "WORD \r\n", Entries{"WORD "}},
                    SplitCase{{"DuplicatesKept"}, "A\nA\n", Entries{"A", "A"}},
                    SplitCase{
                        {"ByteOrderMarkKept"}, "\xef\xbb\xbfONE\n", Entries{"\xef\xbb\xbfONE"}},
                    SplitCase{{"NulMidLine"}, "ONE\r\nTW\0O\r\nTHREE"s, Entries{"ONE", "TW"}},
                    SplitCase{{"NulAfterBreak"}, "ONE\r\n\0TWO\r\n"s, Entries{"ONE"}},
                    SplitCase{{"NulBetweenCrAndLf"}, "ONE\r\0\nTWO"s, Entries{"ONE"}},
                    SplitCase{{"NulAtStart"}, "\0ONE\r\n"s, Entries{}}),
    CaseName());

// The reader works through the file in blocks; entries that straddle any power-of-two boundary,
// a CR LF split across one or ending right at one, and lines far longer than a block must come
// out whole.
std::string TextWithCrLfBefore(std::size_t distance) {
    std::string text;
    std::mt19937 random(42);
    const char* const breaks[] = {"\r\n", "\n", "\r", "\n\r"};
    for (std::size_t boundary = 1 << 12; boundary <= 1 << 22; boundary <<= 1) {
        const std::size_t cr = boundary - distance;
        while (text.size() < cr) {
            const std::size_t length = std::min<std::size_t>(cr - text.size(), random() % 40);
            text.append(length, static_cast<char>('A' + random() % 26));
            if (text.size() < cr) text += breaks[random() % 4];
        }
        text.resize(cr);
        text += "\r\n";
    }
    return text + std::string(3 << 20, 'Q') + "\r\nLAST";
}

TEST(Splitting, EntriesAcrossBlockBoundaries) {
    TempDir dir;
    for (const std::size_t distance : {1, 2, 3}) {
        const std::string text = TextWithCrLfBefore(distance);
        EXPECT_EQ(EntriesOf(dir.write("list", text)), ReferenceSplit(text)) << distance;
    }
}

TEST(WordListFor, RussianForZeroEnglishForEverythingElse) {
    EXPECT_EQ(WordListFor(0), "Lib.RUS");
    for (const int index : {1, 2, -1, 100}) EXPECT_EQ(WordListFor(index), "Lib.ENG");
}

// The rows of every platform. list_file_posix_test.cpp adds the kinds of file only POSIX has;
// Windows' devices and pipes, reached by names of their own, are list_file_windows_test.cpp's.
TEST_P(OpenFailures, RaiseCannotOpenWithTheNameAsPassed) {
    TempDir dir;
    GetParam().make(dir);
    WorkingDirectory cwd(dir.path());
    ExpectCannotOpen("Lib.RUS");
}

INSTANTIATE_TEST_SUITE_P(Files, OpenFailures,
                         testing::Values(OpenFailure{{"Missing"}, [](const TempDir&) {}},
                                         OpenFailure{{"Directory"},
                                                     [](const TempDir& d) {
                                                         std::filesystem::create_directory(
                                                             d.path() / "Lib.RUS");
                                                     }}),
                         CaseName());

}  // namespace
