// A search as a program runs it, over the list it names.
#include "search/find_words.h"

#include <stdexcept>

#include "search/list_path.h"
#include "search/typed_letters.h"
#include "search/windows1251.h"
#include "search/word_list.h"

namespace {

// Merges the lambdas below into one visitor, so std::visit calls the one whose parameter matches
// the alternative that search.list holds.
template <class... Choice>
struct Overloaded : Choice... {
    using Choice::operator()...;
};
// Clang 14 deduces no aggregate's template arguments without it.
template <class... Choice>
Overloaded(Choice...) -> Overloaded<Choice...>;

// Every named list goes through load, with the default block size, the best vector level and
// search.beforeRead; standard input is streamed with the same settings instead.
WordList OpenList(const Search& search, const EntryFilter& filter) {
    const auto load = [&](const std::string& name) {
        return LoadWordList(name, filter, kDefaultBlockSize, BestVectorLevel(), search.beforeRead);
    };
    return std::visit(
        Overloaded{
            [&](const GameList& game) {
                return load(ListPathFor(game.languageIndex, game.installedFolder));
            },
            [&](const AllWordsList& all) {
                return load(ListPathFor(all.languageIndex, all.installedFolder, true));
            },
            [&](const NamedFile& file) { return load(file.name); },
            [&](const StandardInput&) {
                return StreamWordList(filter, kDefaultBlockSize, BestVectorLevel(),
                                      search.beforeRead);
            },
        },
        search.list);
}

}  // namespace

ListOpener OpenerFor(const Search& search) {
    // The lambda keeps search by reference, so the opener must not outlive the Search it was made
    // from.
    return [&search](const EntryFilter& filter) { return OpenList(search, filter); };
}

std::string LettersFor(const Search& search, Spaces spaces) {
    // An empty result means the typed word lacks a letter in usedLetters, and it becomes the
    // exception.
    auto letters = SetAside(search.typedWord, search.usedLetters);
    if (!letters) throw std::invalid_argument("the typed word lacks a letter set aside");
    // Spaces are taken out before encoding, so an anagram's pool holds no space.
    return EncodeForList(spaces == Spaces::kLeftOut ? WithoutSpaces(*letters) : *letters,
                         search.encoding);
}

namespace {

// The search's rules, over the texts they view.
struct RulesOf {
    // LettersFor keeps the spaces here, and raises std::invalid_argument before any list is
    // opened.
    explicit RulesOf(const Search& search)
        : letters(LettersFor(search)), typed(EncodeForList(search.typedWord, search.encoding)) {
        rules = WordRules{letters, typed, search.encoding, search.lengths};
    }
    RulesOf(const RulesOf&) = delete;  // rules views the strings beside it

    std::string letters;
    std::string typed;
    WordRules rules;
};

}  // namespace

bool RunSearch(const Search& search, const AcceptWord& accept) {
    // Seeding from the time of day lets two runs of one search draw differently.
    SearchRandom random(MillisecondsSinceMidnightUtc());
    const RulesOf of(search);
    // An entry that loses the draw is skipped and the search goes on; one that wins goes to
    // accept, whose false stops the search.
    return FindEntries(OpenerFor(search), of.rules, [&](std::string_view entry) {
        return !WinsDraw(random, search.coefficient) || accept(entry);
    });
}

bool SearchFinds(const Search& search, std::string_view entry) {
    const RulesOf of(search);
    // The same rules, asked about one entry, with no list opened and no draw.
    return EntryRules(of.rules).finds(entry);
}

std::vector<std::string> FindWords(int languageIndex, const std::string& typedWord,
                                   int coefficient) {
    Search search;
    search.list = GameList{{languageIndex, InstalledListsDir()}};
    // The window's word comes as Windows-1251 bytes: it is decoded here and encoded for the list
    // again by RulesOf.
    search.typedWord = FromWindows1251(typedWord);
    search.coefficient = coefficient;
    std::vector<std::string> accepted;
    // Accept always returns true, so the whole list is read and RunSearch's result need not be
    // looked at.
    RunSearch(search, [&](std::string_view word) {
        accepted.emplace_back(word);
        return true;
    });
    return accepted;
}
