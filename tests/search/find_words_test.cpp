// A search as a program runs it: the lists it reads, the typed word's letters in each list's
// encoding, and the window's entry that reads the working directory.
#include "search/find_words.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "search/ef_open_error.h"
#include "tests/support/list_entries.h"
#include "tests/support/named_case.h"
#include "tests/support/temp_dir.h"

namespace {

using Words = std::vector<std::string>;

// The lists a program's search reads. The working directory holds the English lists, the
// installed folder, given to the game and all-words lists, the Russian ones too.
struct ListCase : NamedCase {
    ListSource list;
    std::u32string typed;
    Words expected;
};

// The list's language part, for the game and all-words lists.
LanguageList* LanguageOf(ListSource& list) {
    if (auto* game = std::get_if<GameList>(&list)) return game;
    return std::get_if<AllWordsList>(&list);
}

class ProgramLists {
public:
    TempDir home;  // the working directory
    TempDir installed;

    ProgramLists() {
        std::filesystem::create_directory(home.path() / "all");
        home.write("Lib.ENG", ListText({"CAT"}));
        home.write("all/Lib.ENG", ListText({"ACT"}));
        home.write("named", ListText({"TA", "AT"}));
        std::filesystem::create_directory(installed.path() / "all");
        installed.write("Lib.ENG", ListText({"TAT"}));
        installed.write("Lib.RUS", ListText({"\xcc\xc0\xcc\xc0"}));
        installed.write("all/Lib.RUS", ListText({"\xcc\xc0"}));
    }

    Words run(const Search& search) const {
        WorkingDirectory cwd(home.path());
        Words accepted;
        RunSearch(search, [&](std::string_view word) {
            accepted.emplace_back(word);
            return true;
        });
        return accepted;
    }
};

class ProgramSearch : public testing::TestWithParam<ListCase> {};

TEST_P(ProgramSearch, ReadsTheListChosen) {
    const auto& c = GetParam();
    const ProgramLists lists;
    Search search;
    search.list = c.list;
    if (auto* language = LanguageOf(search.list)) {
        language->installedFolder = lists.installed.path().string();
    }
    search.typedWord = c.typed;
    EXPECT_EQ(lists.run(search), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, ProgramSearch,
    testing::Values(
        ListCase{{"GameListOfTheWorkingDirectoryFirst"}, GameList{{1, ""}}, U"TACT", {"CAT"}},
        ListCase{{"AllWordsList"}, AllWordsList{{1, ""}}, U"TACT", {"ACT"}},
        ListCase{{"InstalledGameListWhereTheWorkingDirectoryHasNone"},
                 GameList{{0, ""}},
                 U"МАМАМ",
                 {"\xcc\xc0\xcc\xc0"}},
        ListCase{{"InstalledAllWordsList"}, AllWordsList{{0, ""}}, U"МАМАМ", {"\xcc\xc0"}},
        ListCase{{"NamedFile"}, NamedFile{"named"}, U"TACT", {"TA", "AT"}}),
    CaseName());

TEST(RunSearch, WithoutAnInstalledFolderOnlyTheWorkingDirectorysLists) {
    const ProgramLists lists;
    try {
        Search search;
        search.typedWord = U"МАМАМ";
        lists.run(search);
        FAIL() << "no error raised";
    } catch (const EFOpenError& error) {
        EXPECT_STREQ(error.what(), "Cannot open file Lib.RUS");
    }
}

// The window's own choice, made for both programs: a typed letter Windows-1251 lacks is a '?'
// there, and takes a '?' of the list. A UTF-8 list holds the letter itself.
TEST(RunSearch, LetterWindows1251LacksIsAQuestionMarkInItsLists) {
    const ProgramLists lists;
    lists.home.write("marks", ListText({"?", "R?", "R\x88"}));  // ? R? R€
    lists.home.write("utf8", ListText({"?", "R?", "R€", "R中"}));
    Search search;
    search.list = NamedFile{"marks"};
    search.typedWord = U"R€中";
    EXPECT_EQ(lists.run(search), (Words{"?", "R?", "R\x88"}));
    search.list = NamedFile{"utf8"};
    search.encoding = ListEncoding::kUtf8;
    EXPECT_EQ(lists.run(search), (Words{"R€", "R中"}));
}

TEST(FindWords, ReadsTheLanguagesListFromTheWorkingDirectory) {
    TempDir dir;
    dir.write("Lib.RUS", ListText({"\xcc\xc0\xcc\xc0", "CAT"}));
    dir.write("Lib.ENG", ListText({"\xcc\xc0\xcc\xc0", "CAT", "ACT"}));
    WorkingDirectory cwd(dir.path());
    EXPECT_EQ(FindWords(0, "\xcc\xc0\xcc\xc0\xcc", 100), Words{"\xcc\xc0\xcc\xc0"});
    EXPECT_EQ(FindWords(1, "TACT", 99), (Words{"CAT", "ACT"}));
    EXPECT_EQ(FindWords(7, "TACT", 100), (Words{"CAT", "ACT"}));
}

// Nothing is kept between searches: each reads the list as it is now.
TEST(FindWords, ListReplacedOrDeletedBetweenSearches) {
    TempDir dir;
    WorkingDirectory cwd(dir.path());
    dir.write("Lib.ENG", ListText({"CAT", "ACT"}));
    EXPECT_EQ(FindWords(1, "TACT", 100), (Words{"CAT", "ACT"}));
    std::filesystem::remove(dir.path() / "Lib.ENG");
    dir.write("Lib.ENG", ListText({"TAT"}));
    EXPECT_EQ(FindWords(1, "TACT", 100), Words{"TAT"});
    std::filesystem::remove(dir.path() / "Lib.ENG");
    try {
        FindWords(1, "TACT", 100);
        FAIL() << "no error raised";
    } catch (const EFOpenError& error) {
        EXPECT_STREQ(error.what(), "Cannot open file Lib.ENG");
    }
}

// --test's answer is the search's: over a generated list of both encodings' letters, '!', odd
// bytes and line breaks' neighbours, SearchFinds says yes to exactly the entries the search finds.
TEST(SearchFinds, AgreesWithTheSearchOnGeneratedLists) {
    struct Setting {
        ListEncoding encoding;
        std::vector<std::string> pieces;  // entries are made of these
        std::u32string typed;
        std::u32string used;
        LengthLimits lengths;
    };
    const std::vector<std::string> windows1251 = {"A", "B", "!", "\xcc", "\xc0", "\x88", "?"};
    const std::vector<std::string> utf8 = {"A", "B", "!", "М", "\xd0", "\xff", "\x80", "?"};
    const Setting settings[] = {
        {ListEncoding::kWindows1251, windows1251, U"ABBA", U"", {}},
        {ListEncoding::kWindows1251, windows1251, U"МАМА!", U"", {}},
        {ListEncoding::kWindows1251, windows1251, U"ABМ€A", U"B", {2, 3}},
        {ListEncoding::kUtf8, utf8, U"ABBA", U"", {}},
        {ListEncoding::kUtf8, utf8, U"AМ!ÿМ", U"", {}},
        {ListEncoding::kUtf8, utf8, U"ABМMA", U"M", {1, 2}},
    };
    std::mt19937 random(7);
    for (const auto& setting : settings) {
        Words entries;
        for (int i = 0; i < 3000; ++i) {
            std::string entry;
            for (auto n = random() % 7; n-- > 0;)
                entry += setting.pieces[random() % setting.pieces.size()];
            entries.push_back(entry);
        }
        TempDir dir;
        dir.write("list", ListText(entries));
        Search search;
        search.list = NamedFile{(dir.path() / "list").string()};
        search.encoding = setting.encoding;
        search.typedWord = setting.typed;
        search.usedLetters = setting.used;
        search.lengths = setting.lengths;
        Words expected;
        for (const auto& entry : entries) {
            if (SearchFinds(search, entry)) expected.push_back(entry);
        }
        Words found;
        RunSearch(search, [&](std::string_view word) {
            found.emplace_back(word);
            return true;
        });
        EXPECT_EQ(found, expected);
        EXPECT_FALSE(found.empty());
        EXPECT_FALSE(SearchFinds(search, EncodeForList(setting.typed, setting.encoding)));
        EXPECT_FALSE(SearchFinds(search, "A\nB"));
    }
}

}  // namespace
