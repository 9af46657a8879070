// Paths on Linux: names are bytes, and the program is found through /proc.
#include <system_error>

#include "search/native_path.h"

std::filesystem::path NameToNativePath(const std::string& name) { return name; }

std::string NativePathToName(const std::filesystem::path& path) { return path.string(); }

std::filesystem::path RunningProgramPath() {
    std::error_code error;
    auto program = std::filesystem::canonical("/proc/self/exe", error);
    if (error) return {};
    return program;
}
