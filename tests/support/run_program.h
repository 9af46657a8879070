// Runs a program as a user would from a shell and collects what it printed and its exit status.
#pragma once

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#endif

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "search/native_path.h"

struct ProgramResult {
    int status = -1;
    std::string out;
    std::string err;
};

// Where standard input comes from when a test gives none.
#ifdef _WIN32
inline const std::filesystem::path kNoInput = "NUL";
#else
inline const std::filesystem::path kNoInput = "/dev/null";
#endif

inline std::string FileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

#ifdef _WIN32
// A Windows program reads its arguments from one command line, split as CommandLineToArgvW does:
// each argument quoted, a quote and the backslashes before it escaped.
inline std::wstring CommandLineOf(const std::vector<std::string>& arguments) {
    std::wstring line;
    for (const auto& argument : arguments) {
        line += line.empty() ? L"\"" : L" \"";
        std::size_t backslashes = 0;
        const std::filesystem::path wide = NameToNativePath(argument);
        for (const wchar_t c : wide.native()) {
            if (c == L'\\') {
                ++backslashes;
            } else {
                if (c == L'"') line.append(backslashes + 1, L'\\');
                backslashes = 0;
            }
            line += c;
        }
        line.append(backslashes, L'\\');
        line += L'"';
    }
    return line;
}

// A file the child inherits as a standard handle.
inline HANDLE InheritedFile(const std::filesystem::path& path, bool write) {
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    return CreateFileW(path.c_str(), write ? GENERIC_WRITE : GENERIC_READ,
                       FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                       write ? CREATE_ALWAYS : OPEN_EXISTING, 0, nullptr);
}
#endif

// Runs program with args in workingDir under the given environment; output goes through files
// in scratchDir so that a large output cannot block the child. Standard input is read from the
// file input; standard output goes to output instead when one is named (then out is empty).
inline ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                                const std::filesystem::path& workingDir,
                                const std::filesystem::path& scratchDir,
                                std::vector<std::string> environment = {"LC_ALL=C.UTF-8"},
                                const std::filesystem::path& input = kNoInput,
                                const std::filesystem::path& output = {}) {
    const auto outPath = output.empty() ? scratchDir / "stdout.txt" : output;
    const auto errPath = scratchDir / "stderr.txt";
#ifdef _WIN32
    // Windows programs do not take their character set from the environment: it is inherited
    // unchanged.
    (void)environment;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = InheritedFile(input, false);
    startup.hStdOutput = InheritedFile(outPath, true);
    startup.hStdError = InheritedFile(errPath, true);
    std::vector<std::string> arguments{program};
    arguments.insert(arguments.end(), args.begin(), args.end());
    std::wstring line = CommandLineOf(arguments);
    PROCESS_INFORMATION process{};
    const bool started =
        CreateProcessW(NameToNativePath(program).c_str(), line.data(), nullptr, nullptr, TRUE, 0,
                       nullptr, workingDir.c_str(), &startup, &process);
    for (const HANDLE h : {startup.hStdInput, startup.hStdOutput, startup.hStdError}) {
        if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
    }
    if (!started) throw std::runtime_error("cannot start " + program);
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD exitCode = 0;
    GetExitCodeProcess(process.hProcess, &exitCode);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);

    ProgramResult result;
    result.status = static_cast<int>(exitCode);
#else
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, input.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addchdir_np(&actions, workingDir.c_str());

    std::vector<std::string> argvStrings{program};
    argvStrings.insert(argvStrings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& s : argvStrings) argv.push_back(s.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (auto& s : environment) envp.push_back(s.data());
    envp.push_back(nullptr);

    pid_t pid = 0;
    const int spawnError =
        posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawnError != 0) throw std::runtime_error("cannot start " + program);
    int waitStatus = 0;
    waitpid(pid, &waitStatus, 0);

    ProgramResult result;
    result.status = WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : -1;
#endif
    if (output.empty()) result.out = FileText(outPath);
    result.err = FileText(errPath);
    return result;
}
