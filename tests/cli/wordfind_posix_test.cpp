// wordfind on POSIX systems: file permissions, a list that changes while it is read, and
// arguments that are bytes, not text.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/cli/wordfind_fixture.h"
#include "tests/support/appending_writer.h"

// A list its user may not read, met as a user without privileges meets it: root reads any file,
// so as root the program runs as nobody, from a copy that nobody may run wherever the build is.
TEST_F(Wordfind, UnreadableListIsStatusOneWithTheMessage) {
    using std::filesystem::perms;
    home.write("locked", "WORD\r\n");
    std::filesystem::permissions(home.path() / "locked", perms::none);
    std::filesystem::permissions(home.path(), perms::owner_all | perms::others_exec);
    std::string program = kWordfind;
    std::vector<std::string> args = {"-f", "locked", "WORD"};
    if (geteuid() == 0) {
        const std::string setpriv = "/usr/bin/setpriv";
        if (!std::filesystem::exists(setpriv)) GTEST_SKIP() << "running as root without setpriv";
        const auto copy = home.path() / "wordfind";
        std::filesystem::copy_file(program, copy);
        std::filesystem::permissions(copy,
                                     perms::owner_all | perms::others_read | perms::others_exec);
        args.insert(args.begin(),
                    {"--reuid=65534", "--regid=65534", "--clear-groups", copy.string()});
        program = setpriv;
    }
    const auto result = RunProgram(program, args, home.path(), scratch.path());
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "wordfind: Cannot open file locked\n");
}

// A list that changes while it is searched prints the error and nothing else, however much was
// found before the change was seen: here a writer appends all the while, and every entry is
// found, megabytes of them.
TEST_F(Wordfind, ChangedListPrintsNothingButTheError) {
    std::string entries;
    for (int i = 0; i < 1 << 21; ++i) entries += "A\r\n";
    const AppendingWriter writer(home.write("growing", entries), "A\r\n");
    const auto result = run({"-f", "growing", "AB"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "wordfind: Cannot read file growing\n");
}

// POSIX passes arguments as bytes, which need not be text in the terminal's character set.
TEST_F(Wordfind, ArgumentThatIsNoTextIsUsageError) {
    const auto result = run({"\xff"});
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find("Usage: wordfind"), std::string::npos) << result.err;
}
