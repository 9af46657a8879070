// wordfind on Windows: share modes, devices and folders.
#include <windows.h>

#include <filesystem>
#include <string>

#include "search/native_path.h"
#include "tests/cli/wordfind_fixture.h"

// Who may read a file is its ACL's to say on Windows, and Wine, which runs these tests, keeps
// no ACLs: a list its user may not read has no test here. What Windows adds is share modes: a
// list another program holds open for writing cannot be opened, so a list cannot change while it
// is searched either.
TEST_F(Wordfind, ListHeldOpenForWritingIsStatusOneWithTheMessage) {
    const auto path = home.write("held", "WORD\r\n");
    const HANDLE writer =
        CreateFileW(NameToNativePath(path).c_str(), GENERIC_WRITE,
                    FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(writer, INVALID_HANDLE_VALUE);
    const auto result = run({"-f", "held", "WORDS"});
    CloseHandle(writer);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "wordfind: Cannot open file held\n");
    EXPECT_EQ(run({"-f", "held", "WORDS"}).out, "WORD\n");
}

// Devices and folders are no lists, and are refused at once: the console would wait for typing.
TEST_F(Wordfind, DevicesAndFoldersAreStatusOneAtOnce) {
    std::filesystem::create_directory(home.path() / "folder");
    for (const std::string name : {"CON", "NUL", "COM1", "folder"}) {
        const auto result = run({"-f", name, "WORD"});
        EXPECT_EQ(result.status, 1) << name;
        EXPECT_EQ(result.err, "wordfind: Cannot open file " + name + "\n");
    }
}
