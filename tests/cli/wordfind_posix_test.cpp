// wordfind on POSIX systems: file permissions, a list that changes while it is read, arguments
// that are bytes, not text, and signals and pipes.
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/cli/wordfind_fixture.h"
#include "tests/support/appending_writer.h"
#include "tests/support/named_case.h"
#include "tests/support/run_program_posix.h"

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

// wordfind with its standard input and output on pipes the test holds, so that the list never
// ends unless the test closes it, and the test sees each line as it goes out.
class Piped {
public:
    Piped(const std::vector<std::string>& args, const std::filesystem::path& home) {
        int in[2];
        int out[2];
        if (pipe(in) != 0 || pipe(out) != 0) throw std::runtime_error("pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        for (const int fd : {in[0], in[1], out[0], out[1]}) {
            posix_spawn_file_actions_addclose(&actions, fd);
        }
        posix_spawn_file_actions_addchdir_np(&actions, home.c_str());
        pid_ = Spawn(kWordfind, args, {"LC_ALL=C.UTF-8"}, actions);
        posix_spawn_file_actions_destroy(&actions);
        close(in[0]);
        close(out[1]);
        input_ = in[1];
        output_ = out[0];
    }

    ~Piped() {
        if (input_ >= 0) close(input_);
        close(output_);
        int status = 0;
        if (pid_ > 0 && waitpid(pid_, &status, WNOHANG) == 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, &status, 0);
        }
    }

    // Writes to its standard input and waits until it has read all of it.
    void send(const std::string& text) {
        ASSERT_EQ(write(input_, text.data(), text.size()), static_cast<ssize_t>(text.size()));
        const auto deadline = std::chrono::steady_clock::now() + kProgramTimeout;
        int unread = 1;
        while (ioctl(input_, FIONREAD, &unread) == 0 && unread != 0 &&
               std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_EQ(unread, 0);
    }

    // The next line it prints, waiting for it as long as a program may run; "" when none came.
    std::string line() {
        std::string text;
        char c = 0;
        for (;;) {
            pollfd ready{output_, POLLIN, 0};
            const auto limit = std::chrono::milliseconds(kProgramTimeout).count();
            if (poll(&ready, 1, static_cast<int>(limit)) != 1 || read(output_, &c, 1) != 1) break;
            text += c;
            if (c == '\n') break;
        }
        return text;
    }

    void signal(int number) { kill(pid_, number); }
    void closeOutput() {
        close(output_);
        output_ = open("/dev/null", O_RDONLY);
    }

    // Its exit status, or 128 + the signal that ended it, and what it printed after the lines read.
    std::pair<int, std::string> end() {
        int waitStatus = 0;
        EXPECT_TRUE(WaitWithin(pid_, waitStatus, kProgramTimeout)) << "it does not end";
        pid_ = -1;
        std::string rest;
        for (std::string next; !(next = line()).empty();) rest += next;
        const int status =
            WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : 128 + WTERMSIG(waitStatus);
        return {status, rest};
    }

private:
    pid_t pid_ = -1;
    int input_ = -1;
    int output_ = -1;
};

// A line found in a list that comes through a pipe goes out before the program waits for more,
// and -n stops the reading at the N-th line, though the list goes on.
TEST_F(Wordfind, PipedListLinesGoOutAsFoundAndLimitStopsTheReading) {
    Piped wordfind({"-f", "-", "-n", "2", "ABC"}, home.path());
    wordfind.send("AB\r\nX\r\n");
    EXPECT_EQ(wordfind.line(), "AB\n");
    wordfind.send("CAB\r\nBA\r\n");
    EXPECT_EQ(wordfind.end(), std::make_pair(0, std::string("CAB\n")));
}

// Ctrl+C and SIGTERM while the list is read stop the program at once, with the status a shell
// expects, what was found in whole lines, and --count's count so far.
struct SignalCase : NamedCase {
    std::vector<std::string> args;
    int signal;
    int status;
    std::string out;  // after the line the list's AB made, if any
};

class WordfindSignalled : public testing::TestWithParam<SignalCase> {};

TEST_P(WordfindSignalled, StopsAtOnceWithWholeLines) {
    const auto& c = GetParam();
    TempDir home;
    Piped wordfind(c.args, home.path());
    wordfind.send("AB\r\n");
    if (c.args.front() == "-f") {
        EXPECT_EQ(wordfind.line(), "AB\n");
    }
    wordfind.signal(c.signal);
    EXPECT_EQ(wordfind.end(), std::make_pair(c.status, c.out));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WordfindSignalled,
    testing::Values(
        SignalCase{{"CtrlCInTheWordSearch"}, {"-f", "-", "ABC"}, SIGINT, 130, ""},
        SignalCase{{"SigtermInTheWordSearch"}, {"-f", "-", "ABC"}, SIGTERM, 143, ""},
        SignalCase{{"CtrlCCountingWords"}, {"--count", "-f", "-", "ABC"}, SIGINT, 130, "1\n"},
        SignalCase{
            {"CtrlCReadingTheAnagramList"}, {"--anagrams", "-f", "-", "ABC"}, SIGINT, 130, ""},
        SignalCase{{"SigtermCountingAnagrams"},
                   {"--count", "--anagrams", "-f", "-", "ABC"},
                   SIGTERM,
                   143,
                   "0\n"}),
    CaseName());

// A reader that closes the pipe ends the program quietly, whether SIGPIPE ends it or, where it
// is ignored, the failed write does.
TEST_F(Wordfind, ClosedPipeEndsItQuietly) {
    for (const auto disposition : {SIG_DFL, SIG_IGN}) {
        const auto previous = std::signal(SIGPIPE, disposition);
        Piped wordfind({"-f", "-", "ABC"}, home.path());
        std::signal(SIGPIPE, previous);
        wordfind.send("AB\r\n");
        EXPECT_EQ(wordfind.line(), "AB\n");
        wordfind.closeOutput();
        wordfind.send("BA\r\n");
        EXPECT_EQ(wordfind.end().first, 141);
    }
}
