// Writes a word list of N made-up upper-case English-like entries, CR LF after each: the same
// bytes for the same N on every run. Usage: make_list N > FILE
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "bench/generated_list.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_list N > FILE\n");
        return 2;
    }
    const std::string text = GeneratedListText(std::strtoull(argv[1], nullptr, 10));
    return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() ? 0 : 1;
}
