// Running a program on Windows: one command line, standard handles inherited from files.
#include <windows.h>

#include <stdexcept>

#include "search/native_path.h"
#include "tests/support/run_program.h"

// The Windows null device: a child given it as input reads end of file at once.
const std::filesystem::path kNoInput = "NUL";

namespace {

// A Windows program reads its arguments from one command line, split as CommandLineToArgvW does:
// each argument quoted, a quote and the backslashes before it escaped.
std::wstring CommandLineOf(const std::vector<std::string>& arguments) {
    // Each argument is opened with a quote, preceded by a space after the first. Backslashes are
    // copied as they come and counted, since their meaning depends on what follows them.
    std::wstring line;
    for (const auto& argument : arguments) {
        line += line.empty() ? L"\"" : L" \"";
        std::size_t backslashes = 0;
        const std::filesystem::path wide = NameToNativePath(argument);
        for (const wchar_t c : wide.native()) {
            if (c == L'\\') {
                ++backslashes;
            } else {
                // A quote after n backslashes needs 2n+1 of them. For example, an argument a\"b
                // has one backslash copied, then two more added, then the quote: a\\\"b, which
                // CommandLineToArgvW reads back as a\"b.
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
HANDLE InheritedFile(const std::filesystem::path& path, bool write) {
    // The TRUE makes the handle inheritable. CreateProcessW passes it on only because its
    // bInheritHandles argument is TRUE as well.
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    // Output files are truncated or created, while the input must already exist. A failed open
    // yields INVALID_HANDLE_VALUE, which the closing loop skips.
    return CreateFileW(path.c_str(), write ? GENERIC_WRITE : GENERIC_READ,
                       FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                       write ? CREATE_ALWAYS : OPEN_EXISTING, 0, nullptr);
}

}  // namespace

// The unnamed list of strings is not used here.
ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                         const std::filesystem::path& workingDir,
                         const std::filesystem::path& scratchDir, std::vector<std::string>,
                         const std::filesystem::path& input, const std::filesystem::path& output) {
    // With no output path, stdout goes to a scratch file that is read back into result.out.
    // Otherwise the caller's file keeps it and result.out stays empty.
    const auto outPath = output.empty() ? scratchDir / "stdout.txt" : output;
    const auto errPath = scratchDir / "stderr.txt";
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
    // CreateProcessW may write into its command-line buffer, so it gets the string's own writable
    // data rather than a literal.
    const bool started =
        CreateProcessW(NameToNativePath(program).c_str(), line.data(), nullptr, nullptr, TRUE, 0,
                       nullptr, workingDir.c_str(), &startup, &process);
    // The parent's copies are closed whether or not the start succeeded: the child holds its own,
    // and on failure nothing leaks before the throw.
    for (const HANDLE h : {startup.hStdInput, startup.hStdOutput, startup.hStdError}) {
        if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
    }
    if (!started) throw std::runtime_error("cannot start " + program);
    const auto limit = std::chrono::duration_cast<std::chrono::milliseconds>(kProgramTimeout);
    // WAIT_TIMEOUT and WAIT_FAILED are both treated as running too long.
    if (WaitForSingleObject(process.hProcess, static_cast<DWORD>(limit.count())) != WAIT_OBJECT_0) {
        TerminateProcess(process.hProcess, 1);
        // Waiting after TerminateProcess ensures the child has fully exited and released its files
        // before the error propagates.
        WaitForSingleObject(process.hProcess, INFINITE);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
        throw std::runtime_error(program + " ran past the tests' time limit");
    }
    DWORD exitCode = 0;
    GetExitCodeProcess(process.hProcess, &exitCode);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);

    ProgramResult result;
    // Exit codes above INT_MAX come out negative after the cast.
    result.status = static_cast<int>(exitCode);
    if (output.empty()) result.out = FileText(outPath);
    result.err = FileText(errPath);
    return result;
}
