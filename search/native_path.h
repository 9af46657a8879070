// File names as the search holds them, and the platform's own paths (native_path_*.cpp): with
// ListFile, the part of the search that knows the platform.
#pragma once

#include <filesystem>
#include <string>

// The search holds a file name as bytes: on POSIX the name itself, on Windows its UTF-8 form
// (the programs take their arguments as UTF-16 and keep them as UTF-8), which these convert to
// and from the platform's path.
std::filesystem::path NameToNativePath(const std::string& name);
std::string NativePathToName(const std::filesystem::path& path);

// The running program's own file, links resolved; empty when the platform does not say.
std::filesystem::path RunningProgramPath();
