// What running a program means on every platform.
#include "tests/support/run_program.h"

#include <fstream>
#include <sstream>

std::string FileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
