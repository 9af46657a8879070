// Paths on POSIX systems: names are bytes. The running program is found through Linux's /proc;
// elsewhere it is not known, and the programs read the lists of the working directory only.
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
