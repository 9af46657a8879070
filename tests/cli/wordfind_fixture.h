// wordfind as the program tests run it: from the build folder, in a working directory of its
// own holding small Russian and English lists.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "search/native_path.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

// Whole paths, made as the tests start in the build folder: on Windows a path from the root
// names no drive, and a test's temporary folder may be on another one.
inline std::string WholePath(const char* name) {
    const std::filesystem::path path = NameToNativePath(name);
    return NativePathToName(std::filesystem::absolute(path));
}

inline const std::string kWordfind = WholePath(WORDFIND_PATH);
inline const std::string kBuildDir = WholePath(BUILD_DIR);

class Wordfind : public testing::Test {
protected:
    TempDir home;     // the working directory
    TempDir scratch;  // captured output

    void SetUp() override {
        home.write("Lib.RUS", "\xcc\xc0\xcc\xc0\r\n\xcf\xc0\xd0\r\n\xd0\xc0\xcc\xc0\r\nRAM\r\n");
        home.write("Lib.ENG", "RAM\r\nARM\r\n\r\nMAMA\r\nram\r\nPROGRAM\r\n");
    }

    ProgramResult run(const std::vector<std::string>& args) {
        return RunProgram(kWordfind, args, home.path(), scratch.path());
    }
};
