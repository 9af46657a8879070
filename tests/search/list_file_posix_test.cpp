// The list files of Linux: what is no regular file, the lock that stands for share-deny-write,
// and the whole-file rule against writers, which Linux cannot keep out.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "search/ef_open_error.h"
#include "search/word_list.h"
#include "tests/support/appending_writer.h"
#include "tests/support/list_changes.h"
#include "tests/support/list_entries.h"
#include "tests/support/named_case.h"
#include "tests/support/open_failures.h"
#include "tests/support/temp_dir.h"

namespace {

using Entries = std::vector<std::string>;

// Things that are no regular file: reading one could wait for ever or never end. The test is
// word_list_test.cpp's.
INSTANTIATE_TEST_SUITE_P(
    SpecialFiles, OpenFailures,
    testing::Values(OpenFailure{{"FifoWithNoWriter"},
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
class ChangedDuringTheRead : public testing::TestWithParam<ListChange> {};

TEST_P(ChangedDuringTheRead, RaisesCannotRead) {
    TempDir dir;
    const auto path = dir.write("list", kListBeforeTheChange);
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

INSTANTIATE_TEST_SUITE_P(Writers, ChangedDuringTheRead, EveryListChange(), CaseName());

// A writer that never stops appending cannot keep the search going: it reads what was there
// when the list was opened, then fails.
TEST(ChangedDuringTheRead, EndlessAppendingEndsAtTheSizeAtOpen) {
    TempDir dir;
    const auto path = dir.write("list", std::string(1 << 16, 'A') + "\r\n");
    WordList list = LoadWordList(path, {}, 256);
    const AppendingWriter writer(path, "MORE\r\n");
    std::size_t entries = 0;
    EXPECT_THROW(while (list.next())++ entries, std::runtime_error);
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
