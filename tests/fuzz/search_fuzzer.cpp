// A whole search at coefficient 100 over fuzzed list bytes and a fuzzed typed word, against the
// plain splitter and the marking algorithm, on every vector level the processor has.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "search/list_search.h"
#include "search/word_list.h"
#include "tests/fuzz/memory_file.h"
#include "tests/support/reference.h"

// The input: a settings byte, the typed word up to a 0xff byte, then the list's bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::uint8_t settings = data[0];
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::size_t typedEnd = std::min(rest.find('\xff'), rest.size());
    const std::string typed(rest.substr(0, typedEnd));
    const std::string text(rest.substr(std::min(typedEnd + 1, rest.size())));

    const std::vector<std::string> expected = ReferenceSearch(text, typed);

    const auto wanted = static_cast<VectorLevel>(settings % 4);
    const VectorLevel level = wanted <= BestVectorLevel() ? wanted : BestVectorLevel();
    const MemoryFile file(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    file.onStandardInput();
    const auto open = [&](const EntryFilter& filter) {
        return StreamWordList(filter, 1 + settings / 4, level);
    };
    SearchRandom random(settings);
    std::vector<std::string> found;
    SearchWordList(open, typed, ListEncoding::kWindows1251, 100, random,
                   [&](std::string_view word) {
                       found.emplace_back(word);
                       return true;
                   });
    if (found != expected) std::abort();
    return 0;
}
