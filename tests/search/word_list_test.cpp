// Splitting word-list files into entries, and the files that cannot be opened.
#include "search/word_list.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "search/ef_open_error.h"
#include "tests/support/named_case.h"
#include "tests/support/reference.h"
#include "tests/support/temp_dir.h"

namespace {

std::vector<std::string> EntriesOf(const std::string& path,
                                   std::size_t blockSize = kDefaultBlockSize) {
    WordList list = LoadWordList(path, {}, blockSize);
    std::vector<std::string> entries;
    while (const auto entry = list.next()) entries.emplace_back(*entry);
    return entries;
}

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

// Each case makes something under the name "Lib.RUS" in the working directory.
struct OpenFailure : NamedCase {
    std::function<void(const TempDir&)> make;
};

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
    testing::Values(OpenFailure{{"Missing"}, [](const TempDir&) {}},
                    OpenFailure{{"Directory"},
                                [](const TempDir& d) {
                                    std::filesystem::create_directory(d.path() / "Lib.RUS");
                                }},
                    OpenFailure{{"FifoWithNoWriter"},
                                [](const TempDir& d) {
                                    ASSERT_EQ(mkfifo((d.path() / "Lib.RUS").c_str(), 0600), 0);
                                }},
                    OpenFailure{{"SymlinkToDevZero"},
                                [](const TempDir& d) {
                                    std::filesystem::create_symlink("/dev/zero",
                                                                    d.path() / "Lib.RUS");
                                }},
                    OpenFailure{{"Socket"},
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
    CaseName());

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

// Root reads any file whatever its mode, so the open is tried as a user without privileges.
TEST(LoadWordList, UnreadableFile) {
    TempDir dir;
    std::filesystem::permissions(
        dir.path(), std::filesystem::perms::owner_all | std::filesystem::perms::others_exec);
    const auto path = dir.write("Lib.ENG", "WORD\r\n");
    std::filesystem::permissions(path, std::filesystem::perms::none);
    EXPECT_EXIT(
        {
            if (geteuid() == 0 &&
                (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0)) {
                std::_Exit(2);
            }
            try {
                LoadWordList(path);
            } catch (const EFOpenError&) {
                std::_Exit(0);
            }
            std::_Exit(1);
        },
        testing::ExitedWithCode(0), "");
}

// A writer that takes no lock changes the list while a search reads it, after the first block.
// The file is as fresh as can be: written just before it is opened, not backdated, so that a
// change in the same tick of the clock would leave its stamps as they were.
struct ChangeCase : NamedCase {
    std::function<void(const std::string& path)> change;
};

class ChangedDuringTheRead : public testing::TestWithParam<ChangeCase> {};

TEST_P(ChangedDuringTheRead, RaisesCannotRead) {
    TempDir dir;
    const auto path = dir.write("list", "ONE\r\nTWO\r\nTHREE\r\nFOUR\r\n");
    WordList list = LoadWordList(path, {}, 4);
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
    testing::Values(
        ChangeCase{{"Truncated"}, [](const std::string& p) { truncate(p.c_str(), 8); }},
        ChangeCase{{"TruncatedToNothing"}, [](const std::string& p) { truncate(p.c_str(), 0); }},
        ChangeCase{{"Appended"},
                   [](const std::string& p) { std::ofstream(p, std::ios::app) << "FIVE\r\n"; }},
        ChangeCase{
            {"RewrittenInPlaceAtTheSameSize"},
            [](const std::string& p) { std::fstream(p, std::ios::in | std::ios::out) << "ABC"; }},
        // The open file is whole, but it is no longer the list its name leads to.
        ChangeCase{{"ReplacedByRename"},
                   [](const std::string& p) {
                       const auto replacement = p + ".new";
                       std::ofstream(replacement) << "ONE\r\nTWO\r\nTHREE\r\nFOUR\r\n";
                       std::filesystem::rename(replacement, p);
                   }}),
    CaseName());

// A writer that never stops appending cannot keep the search going: it reads what was there
// when the list was opened, then fails.
TEST(ChangedDuringTheRead, EndlessAppendingEndsAtTheSizeAtOpen) {
    TempDir dir;
    const auto path = dir.write("list", std::string(1 << 16, 'A') + "\r\n");
    std::atomic<bool> stop = false;
    std::atomic<int> appended = 0;
    WordList list = LoadWordList(path, {}, 256);
    std::thread writer([&] {
        std::ofstream out(path, std::ios::app);
        while (!stop) {
            out << "MORE\r\n" << std::flush;
            ++appended;
        }
    });
    while (appended == 0) std::this_thread::yield();
    std::size_t entries = 0;
    EXPECT_THROW(while (list.next())++ entries, std::runtime_error);
    stop = true;
    writer.join();
    EXPECT_EQ(entries, 1u);
}

TEST(StreamWordList, ReadsStandardInputWithTheSameLineRules) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const std::string text = "ONE\r\nTWO\rTHREE\nFOUR";
    ASSERT_EQ(write(ends[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
    close(ends[1]);
    const int savedInput = dup(0);
    dup2(ends[0], 0);
    close(ends[0]);
    WordList list = StreamWordList({}, 3);
    dup2(savedInput, 0);
    close(savedInput);
    std::vector<std::string> entries;
    while (const auto entry = list.next()) entries.emplace_back(*entry);
    EXPECT_EQ(entries, (std::vector<std::string>{"ONE", "TWO", "THREE", "FOUR"}));
}

}  // namespace
