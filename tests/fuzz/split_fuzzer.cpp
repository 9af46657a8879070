// A word-list file's bytes, read in blocks of a size taken from the input, must split into
// exactly the entries that the plain splitter finds in the whole text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "search/word_list.h"
#include "tests/fuzz/memory_file.h"
#include "tests/support/reference.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::size_t blockSize = 1 + data[0] % 97;
    const MemoryFile file(data + 1, size - 1);
    file.onStandardInput();
    WordList list = StreamWordList({}, blockSize);
    std::vector<std::string> entries;
    while (const auto entry = list.next()) entries.emplace_back(*entry);
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    if (entries != ReferenceSplit(text)) std::abort();
    return 0;
}
