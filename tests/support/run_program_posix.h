// What the POSIX tests share beyond RunProgram.
#pragma once

#include <spawn.h>
#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

// Starts program with args under environment, its streams and folder as actions set them;
// raises std::runtime_error when it cannot.
pid_t Spawn(const std::string& program, const std::vector<std::string>& args,
            std::vector<std::string> environment, const posix_spawn_file_actions_t& actions);

// Waits for the child pid to end, at most limit; then kills it and returns false.
bool WaitWithin(pid_t pid, int& waitStatus, std::chrono::milliseconds limit);
