// Running a program on POSIX systems: posix_spawn with the standard streams opened on files.
#include "tests/support/run_program_posix.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <csignal>
#include <stdexcept>
#include <thread>
#include <utility>

#include "tests/support/run_program.h"

const std::filesystem::path kNoInput = "/dev/null";

// argv and envp point into argvStrings and environment, so both must outlive the posix_spawn call.
// environment is taken by value so that data() gives writable char*. argv[0] is program itself.
pid_t Spawn(const std::string& program, const std::vector<std::string>& args,
            std::vector<std::string> environment, const posix_spawn_file_actions_t& actions) {
    std::vector<std::string> argvStrings{program};
    argvStrings.insert(argvStrings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& s : argvStrings) argv.push_back(s.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (auto& s : environment) envp.push_back(s.data());
    envp.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawn does not search PATH, so program must be a path. A nonzero result means the
    // child never started.
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0) {
        throw std::runtime_error("cannot start " + program);
    }
    return pid;
}

// Polls every millisecond with WNOHANG instead of blocking, so that the deadline can be checked. A
// result of 0 means the child is still running.
bool WaitWithin(pid_t pid, int& waitStatus, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (waitpid(pid, &waitStatus, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            // The blocking wait reaps the killed child, so no zombie is left.
            waitpid(pid, &waitStatus, 0);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                         const std::filesystem::path& workingDir,
                         const std::filesystem::path& scratchDir,
                         std::vector<std::string> environment, const std::filesystem::path& input,
                         const std::filesystem::path& output) {
    // When output is named, standard output goes there and is not read back.
    const auto outPath = output.empty() ? scratchDir / "stdout.txt" : output;
    const auto errPath = scratchDir / "stderr.txt";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The file actions run in the order they are added, so these opens happen before the chdir
    // below. A relative input or output path therefore resolves against the test's own directory,
    // not workingDir. O_TRUNC keeps a file left by an earlier run in the same scratchDir out of
    // this result.
    posix_spawn_file_actions_addopen(&actions, 0, input.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addchdir_np(&actions, workingDir.c_str());
    pid_t pid = 0;
    try {
        pid = Spawn(program, args, std::move(environment), actions);
    } catch (...) {
        // actions are destroyed on both the failure path and the success path.
        posix_spawn_file_actions_destroy(&actions);
        throw;
    }
    posix_spawn_file_actions_destroy(&actions);
    int waitStatus = 0;
    if (!WaitWithin(pid, waitStatus, kProgramTimeout)) {
        throw std::runtime_error(program + " ran past the tests' time limit");
    }

    ProgramResult result;
    // A child ended by a signal has no exit status and reports -1.
    result.status = WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : -1;
    if (output.empty()) result.out = FileText(outPath);
    result.err = FileText(errPath);
    return result;
}
