// The search run over a word list, and the programs' entry to it.
#include "search/find_words.h"

#include "search/letter_pool.h"
#include "search/list_path.h"
#include "search/windows1251.h"
#include "search/word_list.h"

std::uint32_t MillisecondsSinceMidnightUtc(std::chrono::system_clock::time_point now) {
    using namespace std::chrono;
    const auto milliseconds = time_point_cast<std::chrono::milliseconds>(now);
    return static_cast<std::uint32_t>((milliseconds - floor<days>(milliseconds)).count());
}

void SearchWordList(const ListOpener& open, std::string_view typedWord, ListEncoding encoding,
                    int coefficient, SearchRandom& random, const AcceptWord& accept) {
    LetterPool pool(typedWord, encoding);
    const std::size_t letters = pool.lengthOf(typedWord);
    const std::size_t plentiful = pool.plentiful();
    // The reader drops the entries that hold a byte of no letter in the pool, or more bytes than
    // the typed word: one that can be made has no more, since its letters other than '!' come
    // from the typed word and a '!' has one byte, the fewest a letter can have.
    WordList list = open(EntryFilter{pool.usable(), typedWord.size()});
    while (const auto entry = list.next()) {
        if (*entry == typedWord) continue;
        if (entry->size() > plentiful &&
            (pool.lengthOf(*entry) > letters || !pool.canMake(*entry))) {
            continue;
        }
        if (WinsDraw(random, coefficient)) accept(*entry);
    }
}

namespace {

WordList OpenList(const Search& search, const EntryFilter& filter) {
    switch (search.list) {
        case ListChoice::kStandardInput:
            return StreamWordList(filter);
        case ListChoice::kNamedFile:
            return LoadWordList(search.fileName, filter);
        case ListChoice::kGameList:
        case ListChoice::kAllWordsList:
            break;
    }
    return LoadWordList(ListPathFor(search.languageIndex, search.installedFolder,
                                    search.list == ListChoice::kAllWordsList),
                        filter);
}

}  // namespace

void RunSearch(const Search& search, const AcceptWord& accept) {
    SearchRandom random(MillisecondsSinceMidnightUtc());
    SearchWordList([&](const EntryFilter& filter) { return OpenList(search, filter); },
                   EncodeForList(search.typedWord, search.encoding), search.encoding,
                   search.coefficient, random, accept);
}

std::vector<std::string> FindWords(int languageIndex, const std::string& typedWord,
                                   int coefficient) {
    Search search;
    search.languageIndex = languageIndex;
    search.typedWord = FromWindows1251(typedWord);
    search.coefficient = coefficient;
    std::vector<std::string> accepted;
    RunSearch(search, [&](std::string_view word) { accepted.emplace_back(word); });
    return accepted;
}
