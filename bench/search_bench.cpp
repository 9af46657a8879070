// The letter test, the list reader and the whole search on generated lists of growing size.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "bench/generated_list.h"
#include "search/letter_pool.h"
#include "search/list_search.h"
#include "search/utf8.h"
#include "search/windows1251.h"
#include "search/word_list.h"

namespace {

// Built code point by code point through EncodeUtf8; used only for the benchmark labels, which the
// search never reads.
std::string ToUtf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t c : text) bytes += EncodeUtf8(c);
    return bytes;
}

// Lists are written once per size into the temporary folder and removed at exit.
const std::string& ListFile(std::int64_t entries) {
    // The static object's destructor runs at program exit, after every benchmark, and removes each
    // file it wrote; the process id in the name keeps two runs at once apart.
    struct Files {
        std::map<std::int64_t, std::string> paths;
        ~Files() {
            for (const auto& [n, path] : paths) std::remove(path.c_str());
        }
    };
    static Files files;
    // operator[] adds an empty path for a new size, so an empty path means the list is not yet
    // written; later calls with the same size reuse the file.
    auto& path = files.paths[entries];
    if (path.empty()) {
        path = (std::filesystem::temp_directory_path() /
                ("wordfinder-bench-" + std::to_string(getpid()) + "-" + std::to_string(entries)))
                   .string();
        const std::string text = GeneratedListText(static_cast<std::uint64_t>(entries));
        std::ofstream(path, std::ios::binary).write(text.data(), std::streamsize(text.size()));
    }
    return path;
}

void BM_LetterTest(benchmark::State& state) {
    // Arg 0 gives a pool of PROGRAMMING alone, and Arg 1 << 20 puts 1,048,576 extra A's in front,
    // to show how the test's cost depends on the pool's size.
    const std::string typed(static_cast<std::size_t>(state.range(0)), 'A');
    LetterPool pool(typed + "PROGRAMMING");
    for (auto _ : state) {
        // One candidate drawn from the pool's letters and one with a Z, which the pool lacks.
        benchmark::DoNotOptimize(pool.canMake("PROGRAM"));
        benchmark::DoNotOptimize(pool.canMake("ZOO"));
    }
}
BENCHMARK(BM_LetterTest)->Arg(0)->Arg(1 << 20);

void BM_ReadList(benchmark::State& state) {
    const std::string& path = ListFile(state.range(0));
    for (auto _ : state) {
        // Loading sits inside the loop, so each iteration times opening the file and reading every
        // entry.
        WordList list = LoadWordList(path);
        std::size_t entries = 0;
        while (list.next()) ++entries;
        benchmark::DoNotOptimize(entries);
    }
    // Items are entries, so the report reads as entries per second.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReadList)
    ->Arg(1000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Arg(5000000)
    ->Unit(benchmark::kMillisecond);

// One whole search at coefficient 100, as the window and wordfind run it.
void SearchOnce(const std::string& path, const std::string& typed) {
    // A fixed seed makes every iteration draw the same choices.
    SearchRandom random(1);
    std::size_t found = 0;
    const auto open = [&](const EntryFilter& filter) { return LoadWordList(path, filter); };
    // The callback returns true for every word short of ++found wrapping to 0, so it never stops
    // the search and found counts what was kept.
    SearchWordList(open, typed, ListEncoding::kWindows1251, 100, random,
                   [&](std::string_view) { return ++found != 0; });
    benchmark::DoNotOptimize(found);
}

void BM_Search(benchmark::State& state) {
    const std::string& path = ListFile(state.range(0));
    // range(1) is 0 or 1 << 20; the second puts 1,048,576 E's before PROGRAMMING to time a very
    // long typed word.
    const std::string typed = state.range(1) == 0
                                  ? "PROGRAMMING"
                                  : std::string(std::size_t(state.range(1)), 'E') + "PROGRAMMING";
    for (auto _ : state) SearchOnce(path, typed);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Search)
    ->Args({1000, 0})
    ->Args({100000, 0})
    ->Args({1000000, 0})
    ->Args({5000000, 0})
    ->Args({1000000, 1 << 20})
    ->Unit(benchmark::kMillisecond);

// The typed words of compare.sh, over 5 million entries: 6, 10 and 20 letters.
void BM_SearchWord(benchmark::State& state) {
    static const char* const kWords[] = {"MOTHER", "PROGRAMMER", "INTERNATIONALIZATION"};
    const std::string& path = ListFile(5000000);
    // DenseRange(0, 2) gives 0, 1 and 2, each a valid index of kWords.
    const std::string typed = kWords[state.range(0)];
    state.SetLabel(typed);
    for (auto _ : state) SearchOnce(path, typed);
}
BENCHMARK(BM_SearchWord)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// The lists the programs ship, against the floor: opening the same file and reading it whole
// into a reused buffer.
struct ShippedSearch {
    const char* list;  // in the build folder
    std::u32string typed;
};
const ShippedSearch kShippedSearches[] = {
    {"Lib.RUS", U"ПРОГРАММА"},      {"Lib.RUS", U"ДОСТОПРИМЕЧАТЕЛЬНОСТЬ"},
    {"all/Lib.RUS", U"ПРОГРАММА"},  {"all/Lib.RUS", U"ДОСТОПРИМЕЧАТЕЛЬНОСТЬ"},
    {"Lib.ENG", U"PROGRAMMER"},     {"Lib.ENG", U"TRANSPORTATION"},
    {"all/Lib.ENG", U"PROGRAMMER"}, {"all/Lib.ENG", U"TRANSPORTATION"},
};

std::string ShippedPath(const char* list) { return std::string(WORDFINDER_BUILD_DIR) + "/" + list; }

void BM_ShippedFloor(benchmark::State& state) {
    const std::string path = ShippedPath(kShippedSearches[state.range(0)].list);
    // Sized once from the file, outside the timing; n starts at 1 only to enter the loop, which
    // stops once read gives no more bytes or the buffer is full.
    std::vector<char> buffer(std::filesystem::file_size(path));
    state.SetLabel(kShippedSearches[state.range(0)].list);
    for (auto _ : state) {
        const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        std::size_t done = 0;
        for (ssize_t n = 1; n > 0 && done < buffer.size(); done += static_cast<std::size_t>(n)) {
            n = read(fd, buffer.data() + done, buffer.size() - done);
        }
        close(fd);
        benchmark::DoNotOptimize(done);
    }
}
// Each list appears twice in kShippedSearches, so the even indexes 0, 2, 4 and 6 time each file
// once.
BENCHMARK(BM_ShippedFloor)->DenseRange(0, 6, 2)->Unit(benchmark::kMicrosecond);

void BM_ShippedSearch(benchmark::State& state) {
    const auto& search = kShippedSearches[state.range(0)];
    const std::string path = ShippedPath(search.list);
    state.SetLabel(std::string(search.list) + " " + ToUtf8(search.typed));
    // SearchOnce searches as Windows-1251, so the typed word goes in that encoding, while the
    // label shows it in UTF-8.
    const std::string typed = ToWindows1251(search.typed);
    for (auto _ : state) SearchOnce(path, typed);
}
// 0 to 7 runs all eight rows of kShippedSearches.
BENCHMARK(BM_ShippedSearch)->DenseRange(0, 7)->Unit(benchmark::kMicrosecond);

}  // namespace
