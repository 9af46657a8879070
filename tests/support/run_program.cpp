// What running a program means on every platform.
#include <fstream>
#include <sstream>

#include "tests/support/run_program.h"

std::string FileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
