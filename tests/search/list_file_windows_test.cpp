// The list files of Windows: devices and pipes are no lists, the share mode keeps writers out
// while a list is read, names are UTF-8, and standard input is read in binary.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "search/ef_open_error.h"
#include "search/native_path.h"
#include "search/word_list.h"
#include "tests/support/list_changes.h"
#include "tests/support/list_entries.h"
#include "tests/support/named_case.h"
#include "tests/support/temp_dir.h"

namespace {

using Entries = std::vector<std::string>;

// The file is a device, or a pipe that the case serves while the list is opened: each could
// wait for input that never comes, or never end.
struct SpecialFile : NamedCase {
    std::string file;
    bool servePipe = false;
};

class SpecialFiles : public testing::TestWithParam<SpecialFile> {};

TEST_P(SpecialFiles, RaiseCannotOpenAtOnce) {
    const auto& c = GetParam();
    TempDir dir;
    WorkingDirectory cwd(dir.path());
    HANDLE pipe = INVALID_HANDLE_VALUE;
    if (c.servePipe) {
        pipe = CreateNamedPipeW(NameToNativePath(c.file).c_str(), PIPE_ACCESS_DUPLEX,
                                PIPE_TYPE_BYTE | PIPE_WAIT, 1, 4096, 4096, 0, nullptr);
        ASSERT_NE(pipe, INVALID_HANDLE_VALUE);
    }
    ExpectCannotOpen(c.file);
    if (pipe != INVALID_HANDLE_VALUE) CloseHandle(pipe);
}

INSTANTIATE_TEST_SUITE_P(
    Devices, SpecialFiles,
    testing::Values(SpecialFile{{"Console"}, "CON"}, SpecialFile{{"ConsoleInput"}, "CONIN$"},
                    SpecialFile{{"Nul"}, "NUL"}, SpecialFile{{"NulWithAnExtension"}, "nul.RUS"},
                    SpecialFile{{"SerialPort"}, "COM1"},
                    SpecialFile{{"NamedPipe"}, "\\\\.\\pipe\\wordfinder-list-test", true}),
    CaseName());

// Another program that has the list open for writing keeps it from being opened, as share-deny-
// write requires; once it lets go, the list reads.
TEST(LoadWordList, RefusedWhileAWriterHoldsItOpen) {
    TempDir dir;
    const auto path = dir.write("Lib.ENG", "WORD\r\n");
    const HANDLE writer =
        CreateFileW(NameToNativePath(path).c_str(), GENERIC_WRITE,
                    FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(writer, INVALID_HANDLE_VALUE);
    EXPECT_THROW(LoadWordList(path), EFOpenError);
    CloseHandle(writer);
    EXPECT_EQ(EntriesOf(path), Entries{"WORD"});
}

// A name is held as UTF-8 and reaches the file system as UTF-16; the message gives it back as
// it was passed.
TEST(LoadWordList, NamesInCyrillic) {
    TempDir dir;
    WorkingDirectory cwd(dir.path());
    std::ofstream(NameToNativePath("Слова.txt"), std::ios::binary) << "\xcc\xc0\xcc\xc0\r\n";
    EXPECT_EQ(EntriesOf("Слова.txt"), Entries{"\xcc\xc0\xcc\xc0"});
    ExpectCannotOpen("Нет.txt");
}

// Linux lets a writer change a list being read, and the whole-file rule fails the search then.
// Windows keeps every writer out while the list is open: each change fails, and the search
// reads the whole list as it was.
class ChangedDuringTheRead : public testing::TestWithParam<ListChange> {};

TEST_P(ChangedDuringTheRead, IsRefusedAndTheListReadsWhole) {
    TempDir dir;
    const auto path = dir.write("list", kListBeforeTheChange);
    WordList list = LoadWordList(path, {}, 4);
    Entries entries{std::string(*list.next())};
    try {
        GetParam().change(path);
    } catch (const std::filesystem::filesystem_error&) {
    }
    while (const auto entry = list.next()) entries.emplace_back(*entry);
    EXPECT_EQ(entries, (Entries{"ONE", "TWO", "THREE", "FOUR"}));
    EXPECT_EQ(EntriesOf(path), entries) << "the file changed";
}

INSTANTIATE_TEST_SUITE_P(Writers, ChangedDuringTheRead, EveryListChange(), CaseName());

// Standard input is read as bytes: no CR LF folded to LF, and a Ctrl-Z is a letter, not the end
// of the text as the C library's text mode would have it.
TEST(StreamWordList, ReadsStandardInputInBinary) {
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    ASSERT_TRUE(CreatePipe(&readEnd, &writeEnd, nullptr, 0));
    const std::string text =
        "ONE\r\nTWO\rTHREE\n\x1a"
        "FOUR";
    DWORD written = 0;
    ASSERT_TRUE(
        WriteFile(writeEnd, text.data(), static_cast<DWORD>(text.size()), &written, nullptr));
    CloseHandle(writeEnd);
    const HANDLE savedInput = GetStdHandle(STD_INPUT_HANDLE);
    SetStdHandle(STD_INPUT_HANDLE, readEnd);
    WordList list = StreamWordList({}, 3);
    SetStdHandle(STD_INPUT_HANDLE, savedInput);
    CloseHandle(readEnd);
    Entries entries;
    while (const auto entry = list.next()) entries.emplace_back(*entry);
    EXPECT_EQ(entries, (Entries{"ONE", "TWO", "THREE",
                                "\x1a"
                                "FOUR"}));
}

}  // namespace
