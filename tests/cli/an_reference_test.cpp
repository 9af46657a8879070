// wordfind's anagrams against Debian's anagram finder `an` on the English game list, given to it
// in small letters: the same sets, each compared as the sorted words it holds. `an` also prints
// the phrase itself, which wordfind leaves out, so that set is taken out of both. Runs where
// `an` is installed, as `make test` installs it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/cli/wordfind_fixture.h"
#include "tests/support/named_case.h"
#include "tests/support/reference.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

namespace {

// Where `an` is looked for. The suite setup and each test both check that it exists, so where it
// is absent no dictionary is written and every case is skipped rather than failed.
const std::string kAn = "/usr/games/an";

// Lowers byte by byte through std::tolower. The cast to unsigned char keeps bytes above 127 from
// reaching tolower as negative values, which it does not accept.
std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// wordfind is given the phrase and the --containing and --used letters in capitals, while `an`
// gets them as the case holds them, in small letters.
std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Lowers and splits the line at whitespace, then sorts the words, so the same set printed in any
// order or case compares equal: "TEN NIT" and "nit ten" both give {"nit", "ten"}.
std::vector<std::string> SortedWords(const std::string& line) {
    std::istringstream in(Lower(line));
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    std::sort(words.begin(), words.end());
    return words;
}

// The sets printed, one a line, as sorted words, sorted, without the phrase's own.
std::vector<std::vector<std::string>> Sets(const std::string& out, const std::string& phrase) {
    // The phrase in the same form: "the eyes" gives {"eyes", "the"}, so a printed line holding
    // just the phrase's words, in any order, is dropped from both outputs alike.
    const auto itself = SortedWords(phrase);
    std::vector<std::vector<std::string>> sets;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        auto words = SortedWords(line);
        // Blank lines give no words and are skipped. Duplicates are kept, so a set printed twice
        // by one program and once by the other still makes the results differ.
        if (!words.empty() && words != itself) sets.push_back(std::move(words));
    }
    // Sorting the sets takes away each program's own order of output, so only which sets appear is
    // compared.
    std::sort(sets.begin(), sets.end());
    return sets;
}

struct AnCase : NamedCase {
    std::string phrase;  // in small letters
    int words;           // at most, in the whole set
    std::string option;  // "": none; "-c", "-u" or "-m", as `an` names them
    // The option's argument: a word for -c, letters for -u, a length for -m; `an` gets it as
    // written, and wordfind gets the first two in capitals.
    std::string value;
};

// Every case shares one dictionary, written once for the whole suite rather than once per case.
class AgainstAn : public testing::TestWithParam<AnCase> {
protected:
    static void SetUpTestSuite() {
        // Without `an`, dir_ stays null and dictionary_ empty; deleting the null dir_ in
        // TearDownTestSuite does nothing.
        if (!std::filesystem::exists(kAn)) return;
        dir_ = new TempDir;
        // The English list's entries, split by the reference splitter, written in small letters,
        // one to a line with LF breaks, for `an` to read through -d.
        const std::vector<std::string> entries = ReferenceSplit(FileText(kBuildDir + "/Lib.ENG"));
        std::string text;
        for (const auto& entry : entries) text += Lower(entry) + '\n';
        dictionary_ = dir_->write("english", text);
    }
    static void TearDownTestSuite() { delete dir_; }

    // Static because gtest makes a fresh fixture object for each case; a pointer so that the
    // directory is made only when `an` is there.
    static TempDir* dir_;
    static std::string dictionary_;
};

TempDir* AgainstAn::dir_ = nullptr;
std::string AgainstAn::dictionary_;

TEST_P(AgainstAn, SameSets) {
    if (!std::filesystem::exists(kAn)) GTEST_SKIP() << kAn << " is not installed";
    const auto& c = GetParam();
    // Every case searches the English list for anagrams, with --words bounding the words in each
    // set.
    std::vector<std::string> wordfindArgs = {"-l", "en", "--anagrams", "--words",
                                             std::to_string(c.words)};
    std::vector<std::string> anArgs = {"-d", dictionary_};
    int anWords = c.words;
    // For SchoolMasterContainingCool, wordfind gets --words 3 --containing COOL while `an` gets -c
    // cool -l 2.
    if (c.option == "-c") {
        wordfindArgs.insert(wordfindArgs.end(), {"--containing", Upper(c.value)});
        anWords -= 1;  // `an` counts the words besides the one contained
    } else if (c.option == "-u") {
        wordfindArgs.insert(wordfindArgs.end(), {"--used", Upper(c.value)});
    } else if (c.option == "-m") {
        wordfindArgs.insert(wordfindArgs.end(), {"--min-length", c.value});
    }
    // `an` gets its option first, then -l with its word count, then the phrase last.
    if (!c.option.empty()) anArgs.insert(anArgs.end(), {c.option, c.value});
    anArgs.insert(anArgs.end(), {"-l", std::to_string(anWords), c.phrase});
    wordfindArgs.push_back(Upper(c.phrase));
    // Both programs run in the build folder, with output captured in the same scratch directory.
    const TempDir scratch;
    const auto ours = RunProgram(kWordfind, wordfindArgs, kBuildDir, scratch.path());
    ASSERT_EQ(ours.status, 0) << ours.err;
    const auto theirs = RunProgram(kAn, anArgs, kBuildDir, scratch.path());
    ASSERT_EQ(theirs.status, 0) << theirs.err;
    // `an`'s sets, with the phrase's own set taken out, are what wordfind must print.
    const auto expected = Sets(theirs.out, c.phrase);
    EXPECT_EQ(Sets(ours.out, c.phrase), expected);
    // If `an` found no set, the comparison would pass with wordfind finding none as well, so an
    // empty expectation fails the case.
    EXPECT_FALSE(expected.empty());
}

// Phrases of one to three words with set sizes from one to four, then each of -c, -u and -m twice;
// CaseName names each case after its first field.
INSTANTIATE_TEST_SUITE_P(
    Cases, AgainstAn,
    testing::Values(AnCase{{"Listen1"}, "listen", 1, "", ""},
                    AnCase{{"Streaming1"}, "streaming", 1, "", ""},
                    AnCase{{"Dormitory2"}, "dormitory", 2, "", ""},
                    AnCase{{"Astronomer2"}, "astronomer", 2, "", ""},
                    AnCase{{"Conversation2"}, "conversation", 2, "", ""},
                    AnCase{{"Punishment2"}, "punishment", 2, "", ""},
                    AnCase{{"Programmer3"}, "programmer", 3, "", ""},
                    AnCase{{"Funeral3"}, "funeral", 3, "", ""},
                    AnCase{{"TheEyes3"}, "the eyes", 3, "", ""},
                    AnCase{{"ElevenPlusTwo3"}, "eleven plus two", 3, "", ""},
                    AnCase{{"WilliamShakespeare3"}, "william shakespeare", 3, "", ""},
                    AnCase{{"SlotMachines4"}, "slot machines", 4, "", ""},
                    AnCase{{"ADecimalPoint4"}, "a decimal point", 4, "", ""},
                    AnCase{{"ClintEastwood4"}, "clint eastwood", 4, "", ""},
                    AnCase{{"DebitCard4"}, "debit card", 4, "", ""},
                    AnCase{{"SchoolMaster4"}, "school master", 4, "", ""},
                    AnCase{{"TheMorseCode4"}, "the morse code", 4, "", ""},
                    AnCase{{"MotherInLaw4"}, "mother in law", 4, "", ""},
                    AnCase{{"Desperation4"}, "desperation", 4, "", ""},
                    AnCase{{"AGentleman4"}, "a gentleman", 4, "", ""},
                    AnCase{{"TheQuickBrownFox4"}, "the quick brown fox", 4, "", ""},
                    AnCase{{"Internationalization4"}, "internationalization", 4, "", ""},
                    AnCase{{"SchoolMasterContainingCool"}, "school master", 3, "-c", "cool"},
                    AnCase{{"AstronomerContainingMoon"}, "astronomer", 3, "-c", "moon"},
                    AnCase{{"ClintEastwoodUsedOld"}, "clint eastwood", 3, "-u", "old"},
                    AnCase{{"ProgrammerUsedPro"}, "programmer", 4, "-u", "pro"},
                    AnCase{{"DesperationAtLeast3"}, "desperation", 4, "-m", "3"},
                    AnCase{{"TheMorseCodeAtLeast4"}, "the morse code", 4, "-m", "4"}),
    CaseName());

}  // namespace
