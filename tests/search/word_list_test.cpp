// Splitting word-list files into entries, and the files that cannot be opened.
#include "search/word_list.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "search/ef_open_error.h"
#include "tests/support/reference.h"
#include "tests/support/temp_dir.h"

namespace {

std::vector<std::string> EntriesOf(const std::string& path,
                                   std::size_t blockSize = kDefaultBlockSize) {
    WordList list = LoadWordList(path, blockSize);
    std::vector<std::string> entries;
    while (const auto entry = list.next()) entries.emplace_back(*entry);
    return entries;
}

struct SplitCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> expected;
};

// Names the row in test output instead of dumping its bytes.
void PrintTo(const SplitCase& c, std::ostream* out) { *out << c.name; }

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
    testing::Values(SplitCase{"CrLf", "ONE\r\nTWO\r\n", Entries{"ONE", "TWO"}},
                    SplitCase{"NoFinalBreak", "ONE\r\nTWO", Entries{"ONE", "TWO"}},
                    SplitCase{"LfOnly", "ONE\nTWO\n", Entries{"ONE", "TWO"}},
                    SplitCase{"CrOnly", "ONE\rTWO\r", Entries{"ONE", "TWO"}},
                    SplitCase{"LfCrIsTwoBreaks", "ONE\n\rTWO", Entries{"ONE", "", "TWO"}},
                    SplitCase{"CrCrLfIsTwoBreaks", "ONE\r\r\nTWO", Entries{"ONE", "", "TWO"}},
                    SplitCase{"EmptyLines", "\r\n\r\nA\r\n\r\n", Entries{"", "", "A", ""}},
                    SplitCase{"OnlyABreak", "\n", Entries{""}},
                    SplitCase{"EmptyFile", "", Entries{}},
                    SplitCase{"TrailingSpaceKept", "WORD \r\n", Entries{"WORD "}},
                    SplitCase{"DuplicatesKept", "A\nA\n", Entries{"A", "A"}},
                    SplitCase{"ByteOrderMarkKept", "\xef\xbb\xbfONE\n", Entries{"\xef\xbb\xbfONE"}},
                    SplitCase{"NulMidLine", "ONE\r\nTW\0O\r\nTHREE"s, Entries{"ONE", "TW"}},
                    SplitCase{"NulAfterBreak", "ONE\r\n\0TWO\r\n"s, Entries{"ONE"}},
                    SplitCase{"NulBetweenCrAndLf", "ONE\r\0\nTWO"s, Entries{"ONE"}},
                    SplitCase{"NulAtStart", "\0ONE\r\n"s, Entries{}}),
    [](const testing::TestParamInfo<SplitCase>& info) { return info.param.name; });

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

// Pins the calling thread to the processor it runs on, for the life of the object: a large file
// is then read by the caller alone, with no helper thread.
class OnOneProcessor {
public:
    OnOneProcessor() {
        sched_getaffinity(0, sizeof saved_, &saved_);
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(sched_getcpu(), &one);
        sched_setaffinity(0, sizeof one, &one);
    }
    ~OnOneProcessor() { sched_setaffinity(0, sizeof saved_, &saved_); }

private:
    cpu_set_t saved_;
};

TEST(Splitting, OnOneProcessorTheCallerReadsEveryBlock) {
    OnOneProcessor pinned;
    TempDir dir;
    const std::string text = TextWithCrLfBefore(1);
    EXPECT_EQ(EntriesOf(dir.write("list", text)), ReferenceSplit(text));
    const std::string small = "ONE\r\nTWO\rTHREE\n\nFOUR\r";
    EXPECT_EQ(EntriesOf(dir.write("small", small), 2), ReferenceSplit(small));
}

TEST(WordListFor, RussianForZeroEnglishForEverythingElse) {
    EXPECT_EQ(WordListFor(0), "Lib.RUS");
    for (const int index : {1, 2, -1, 100}) EXPECT_EQ(WordListFor(index), "Lib.ENG");
}

// Each case makes something under the name "Lib.RUS" in the working directory.
struct OpenFailure {
    const char* name;
    std::function<void(const TempDir&)> make;
};

// Names the row in test output instead of dumping its bytes.
void PrintTo(const OpenFailure& c, std::ostream* out) { *out << c.name; }

class OpenFailures : public testing::TestWithParam<OpenFailure> {};

TEST_P(OpenFailures, RaiseCannotOpenWithTheNameAsPassed) {
    TempDir dir;
    GetParam().make(dir);
    WorkingDirectory cwd(dir.path());
    try {
        LoadWordList("Lib.RUS");
        FAIL() << "no error raised";
    } catch (const EFOpenError& error) {
        EXPECT_STREQ(error.what(), "Cannot open file Lib.RUS");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, OpenFailures,
    testing::Values(OpenFailure{"Missing", [](const TempDir&) {}},
                    OpenFailure{"Directory",
                                [](const TempDir& d) {
                                    std::filesystem::create_directory(d.path() / "Lib.RUS");
                                }},
                    OpenFailure{"FifoWithNoWriter",
                                [](const TempDir& d) {
                                    ASSERT_EQ(mkfifo((d.path() / "Lib.RUS").c_str(), 0600), 0);
                                }},
                    OpenFailure{"SymlinkToDevZero",
                                [](const TempDir& d) {
                                    std::filesystem::create_symlink("/dev/zero",
                                                                    d.path() / "Lib.RUS");
                                }},
                    OpenFailure{"Socket",
                                [](const TempDir& d) {
                                    const int s = socket(AF_UNIX, SOCK_STREAM, 0);
                                    sockaddr_un address{};
                                    address.sun_family = AF_UNIX;
                                    const auto path = (d.path() / "Lib.RUS").string();
                                    ASSERT_LT(path.size(), sizeof address.sun_path);
                                    path.copy(address.sun_path, path.size());
                                    ASSERT_EQ(bind(s, reinterpret_cast<sockaddr*>(&address),
                                                   sizeof address),
                                              0);
                                    close(s);
                                }}),
    [](const testing::TestParamInfo<OpenFailure>& info) { return info.param.name; });

TEST(LoadWordList, RefusedWhileAWriterHoldsAnExclusiveLock) {
    TempDir dir;
    const auto path = dir.write("Lib.ENG", "WORD\r\n");
    const int writer = open(path.c_str(), O_WRONLY);
    ASSERT_GE(writer, 0);
    ASSERT_EQ(flock(writer, LOCK_EX | LOCK_NB), 0);
    EXPECT_THROW(LoadWordList(path), EFOpenError);
    close(writer);
    EXPECT_EQ(EntriesOf(path), Entries{"WORD"});
}

TEST(LoadWordList, UnreadableFile) {
    if (geteuid() == 0) GTEST_SKIP() << "root reads files whatever their mode";
    TempDir dir;
    const auto path = dir.write("Lib.ENG", "WORD\r\n");
    std::filesystem::permissions(path, std::filesystem::perms::none);
    EXPECT_THROW(LoadWordList(path), EFOpenError);
}

// A writer that takes no lock changes the list while a search reads it, after the first block.
struct ChangeCase {
    const char* name;
    std::function<void(const std::string& path)> change;
};

void PrintTo(const ChangeCase& c, std::ostream* out) { *out << c.name; }

class ChangedDuringTheRead : public testing::TestWithParam<ChangeCase> {};

TEST_P(ChangedDuringTheRead, RaisesCannotRead) {
    TempDir dir;
    const auto path = dir.write("list", "ONE\r\nTWO\r\nTHREE\r\nFOUR\r\n");
    // An old modification time, so that a write now cannot leave it as it was.
    std::filesystem::last_write_time(
        path, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    WordList list = LoadWordList(path, 4);
    EXPECT_EQ(list.next(), "ONE");
    GetParam().change(path);
    try {
        while (list.next()) {
        }
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), ("Cannot read file " + path).c_str());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Writers, ChangedDuringTheRead,
    testing::Values(ChangeCase{"Truncated", [](const std::string& p) { truncate(p.c_str(), 8); }},
                    ChangeCase{"Appended",
                               [](const std::string& p) {
                                   std::ofstream(p, std::ios::app) << "FIVE\r\n";
                               }},
                    ChangeCase{"RewrittenInPlaceAtTheSameSize",
                               [](const std::string& p) {
                                   std::fstream(p, std::ios::in | std::ios::out) << "ABC";
                               }}),
    [](const auto& info) { return std::string(info.param.name); });

// Renaming a new file over the list leaves the open one whole: the search reads the old state.
TEST(ChangedDuringTheRead, ReplacedByRenameReadsTheOldFileToTheEnd) {
    TempDir dir;
    const auto path = dir.write("list", "ONE\r\nTWO\r\nTHREE\r\n");
    WordList list = LoadWordList(path, 4);
    EXPECT_EQ(list.next(), "ONE");
    std::filesystem::rename(dir.write("new", "NEW\r\n"), path);
    std::vector<std::string> rest;
    while (const auto entry = list.next()) rest.emplace_back(*entry);
    EXPECT_EQ(rest, (std::vector<std::string>{"TWO", "THREE"}));
}

TEST(StreamWordList, ReadsAPipeWithTheSameLineRules) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const std::string text = "ONE\r\nTWO\rTHREE\nFOUR";
    ASSERT_EQ(write(ends[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
    close(ends[1]);
    WordList list = StreamWordList(FileDescriptor(ends[0]), "(standard input)", 3);
    std::vector<std::string> entries;
    while (const auto entry = list.next()) entries.emplace_back(*entry);
    EXPECT_EQ(entries, (std::vector<std::string>{"ONE", "TWO", "THREE", "FOUR"}));
}

}  // namespace
