// A search as a program runs it, over the list it names.
#include "search/find_words.h"

#include <stdexcept>

#include "search/list_path.h"
#include "search/typed_letters.h"
#include "search/windows1251.h"
#include "search/word_list.h"

namespace {

template <class... Choice>
struct Overloaded : Choice... {
    using Choice::operator()...;
};
// Clang 14 deduces no aggregate's template arguments without it.
template <class... Choice>
Overloaded(Choice...) -> Overloaded<Choice...>;

WordList OpenList(const ListSource& list, const EntryFilter& filter) {
    return std::visit(
        Overloaded{
            [&](const GameList& game) {
                return LoadWordList(ListPathFor(game.languageIndex, game.installedFolder), filter);
            },
            [&](const AllWordsList& all) {
                return LoadWordList(ListPathFor(all.languageIndex, all.installedFolder, true),
                                    filter);
            },
            [&](const NamedFile& file) { return LoadWordList(file.name, filter); },
            [&](const StandardInput&) { return StreamWordList(filter); },
        },
        list);
}

}  // namespace

ListOpener OpenerFor(const Search& search) {
    return [&search](const EntryFilter& filter) { return OpenList(search.list, filter); };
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
    search.list = GameList{{languageIndex, InstalledListsDir()}};
    search.typedWord = FromWindows1251(typedWord);
    search.coefficient = coefficient;
    std::vector<std::string> accepted;
    RunSearch(search, [&](std::string_view word) { accepted.emplace_back(word); });
    return accepted;
}
