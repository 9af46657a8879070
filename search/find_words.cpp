// The search run over a word list, and the programs' entry to it.
#include "search/find_words.h"

#include <stdexcept>

#include "search/letter_pool.h"
#include "search/list_path.h"
#include "search/typed_letters.h"
#include "search/windows1251.h"
#include "search/word_list.h"

std::uint32_t MillisecondsSinceMidnightUtc(std::chrono::system_clock::time_point now) {
    using namespace std::chrono;
    const auto milliseconds = time_point_cast<std::chrono::milliseconds>(now);
    return static_cast<std::uint32_t>((milliseconds - floor<days>(milliseconds)).count());
}

void FindEntries(const ListOpener& open, const WordRules& rules, const AcceptWord& found) {
    LetterPool pool(rules.letters, rules.encoding);
    const std::size_t letters = pool.lengthOf(rules.letters);
    const std::size_t plentiful = pool.plentiful();
    const bool limited = rules.lengths != LengthLimits{};
    // The reader drops the entries that hold a byte of no letter in the pool, or more bytes than
    // the pool: one that can be made has no more, since its letters other than '!' come from the
    // pool and a '!' has one byte, the fewest a letter can have.
    WordList list = open(EntryFilter{pool.usable(), rules.letters.size()});
    while (const auto entry = list.next()) {
        if (*entry == rules.leftOut) continue;
        if (entry->size() > plentiful &&
            (pool.lengthOf(*entry) > letters || !pool.canMake(*entry))) {
            continue;
        }
        if (limited && !rules.lengths.admit(pool.lengthOf(*entry))) continue;
        found(*entry);
    }
}

bool ListHolds(const ListOpener& open, std::string_view entry) {
    EntryFilter filter{ByteSet(), entry.size()};
    for (const char c : entry) filter.allowed.add(static_cast<unsigned char>(c));
    WordList list = open(filter);
    bool held = false;
    while (const auto next = list.next()) held = held || *next == entry;
    return held;
}

void SearchWordList(const ListOpener& open, std::string_view typedWord, ListEncoding encoding,
                    int coefficient, SearchRandom& random, const AcceptWord& accept) {
    FindEntries(open, WordRules{typedWord, typedWord, encoding, {}}, [&](std::string_view entry) {
        if (WinsDraw(random, coefficient)) accept(entry);
    });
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

ListOpener OpenerFor(const Search& search) {
    return [&search](const EntryFilter& filter) { return OpenList(search, filter); };
}

std::string LettersFor(const Search& search, bool phrase) {
    auto letters = SetAside(search.typedWord, search.usedLetters);
    if (!letters) throw std::invalid_argument("the typed word lacks a letter set aside");
    return EncodeForList(phrase ? WithoutSpaces(*letters) : *letters, search.encoding);
}

void RunSearch(const Search& search, const AcceptWord& accept) {
    SearchRandom random(MillisecondsSinceMidnightUtc());
    const std::string letters = LettersFor(search);
    const std::string typed = EncodeForList(search.typedWord, search.encoding);
    FindEntries(OpenerFor(search), WordRules{letters, typed, search.encoding, search.lengths},
                [&](std::string_view entry) {
                    if (WinsDraw(random, search.coefficient)) accept(entry);
                });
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
