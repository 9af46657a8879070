// Runs a program as a user would from a shell and collects what it printed and its exit status
// (run_program_*.cpp, one a platform).
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

struct ProgramResult {
    int status = -1;
    std::string out;
    std::string err;
};

// Where standard input comes from when a test gives none: the platform's empty device.
extern const std::filesystem::path kNoInput;

std::string FileText(const std::filesystem::path& path);

// How long a program may run before RunProgram kills it and raises: a hang fails in seconds, not
// at the CI's limit. Generous, for a loaded machine and Wine's start.
constexpr std::chrono::seconds kProgramTimeout{60};

// Runs program with args in workingDir under the given environment; output goes through files
// in scratchDir so that a large output cannot block the child. Standard input is read from the
// file input; standard output goes to output instead when one is named (then out is empty).
// Windows programs do not take their character set from the environment: there the environment
// is inherited unchanged. Raises std::runtime_error when the program runs past kProgramTimeout,
// after killing it.
ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                         const std::filesystem::path& workingDir,
                         const std::filesystem::path& scratchDir,
                         std::vector<std::string> environment = {"LC_ALL=C.UTF-8"},
                         const std::filesystem::path& input = kNoInput,
                         const std::filesystem::path& output = {});
