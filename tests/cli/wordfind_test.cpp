// wordfind run as a program on small fixture lists, and once on the real generated lists.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "search/native_path.h"
#include "search/utf8.h"
#include "search/windows1251.h"
#include "tests/cli/wordfind_fixture.h"
#include "tests/support/appending_writer.h"
#include "tests/support/named_case.h"
#include "tests/support/reference.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

// With no -l, the Russian list is searched. The typed word comes in as UTF-8 and the found entries
// go out as UTF-8 in list order; the list's Latin RAM is not found, since the typed word holds no
// Latin letter.
TEST_F(Wordfind, RussianByDefaultThroughUtf8) {
    const auto result = run({"ПРОГРАММА"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "МАМА\nПАР\nРАМА\n");
    EXPECT_EQ(result.err, "");
}

// In the fixture's English list, MAMA needs a second A and PROGRAM is the typed word itself, so
// neither is printed; small-letter ram is not printed either; the empty entry comes out as an
// empty line.
TEST_F(Wordfind, EnglishListsEveryWordInListOrderWithEmptyEntries) {
    const auto result = run({"-l", "en", "-c", "100", "PROGRAM"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "RAM\nARM\n\n");
}

// Worked counts: English PROGRAM finds RAM, ARM and the empty entry, so 3. In other, ABC finds AB
// and BA but not itself, so 2. --list takes a whole path just as -f takes a relative one.
TEST_F(Wordfind, CountAndListFile) {
    home.write("other", "AB\r\nBA\r\nABC\r\n");
    EXPECT_EQ(run({"--count", "--lang", "en", "PROGRAM"}).out, "3\n");
    EXPECT_EQ(run({"--count", "-f", "other", "ABC"}).out, "2\n");
    EXPECT_EQ(run({"--list", (home.path() / "other").string(), "BA"}).out, "AB\n");
}

// -a takes the lists from the all folder under the working directory, so ПАРА, which the fixture's
// own Lib.RUS lacks, is found. -a together with -f is a usage error whose message says one
// excludes the other.
TEST_F(Wordfind, AllWordsSearchesTheAllFolder) {
    std::filesystem::create_directory(home.path() / "all");
    home.write("all/Lib.RUS", "\xcc\xc0\xcc\xc0\r\n\xcf\xc0\xd0\xc0\r\n");  // МАМА, ПАРА
    home.write("all/Lib.ENG", "ROMP\r\n");
    EXPECT_EQ(run({"-a", "ПРОГРАММА"}).out, "МАМА\nПАРА\n");
    EXPECT_EQ(run({"--all-words", "-l", "en", "PROGRAM"}).out, "ROMP\n");
    const auto both = run({"-a", "-f", "Lib.ENG", "PROGRAM"});
    EXPECT_EQ(both.status, 2);
    EXPECT_NE(both.err.find("excludes"), std::string::npos) << both.err;
}

// Options may follow the typed word. A negative coefficient is no usage error: the status is 0 and
// nothing is printed.
TEST_F(Wordfind, CoefficientBelowZeroFindsNothing) {
    const auto result = run({"-c", "-1", "PROGRAM", "-l", "en"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "");
}

// The message names the list as typed, and a failure to open it is status 1, not the usage status
// 2.
TEST_F(Wordfind, MissingListIsStatusOneWithTheMessage) {
    const auto result = run({"-f", "Lib.XYZ", "WORD"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "wordfind: Cannot open file Lib.XYZ\n");
}

// No arguments, an unknown language, a coefficient that is no number, an unknown option and an
// unknown encoding each give status 2 with the usage text on standard error; SCOPED_TRACE shows
// which arguments failed.
TEST_F(Wordfind, UsageErrorsAreStatusTwoWithUsage) {
    const std::vector<std::vector<std::string>> cases = {{},
                                                         {"-l", "de", "WORD"},
                                                         {"-c", "many", "WORD"},
                                                         {"--bogus", "WORD"},
                                                         {"-e", "koi8-r", "WORD"}};
    for (const auto& args : cases) {
        SCOPED_TRACE(testing::PrintToString(args));
        const auto result = run(args);
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.out, "");
        EXPECT_NE(result.err.find("Usage: wordfind"), std::string::npos) << result.err;
    }
}

// wordfind where Linux users meet it: other locales, pipes, full disks and UTF-8 lists.
struct ShellCase : NamedCase {
    std::vector<std::string> args;
    std::string environment;  // LC_ALL=...
    std::string input;        // standard input
    std::string output;       // standard output, when not captured
    // The exit status expected.
    int status;
    // Standard output and standard error expected whole, not in part.
    std::string out;
    std::string err;
};

class WordfindInTheShell : public testing::TestWithParam<ShellCase> {};

TEST_P(WordfindInTheShell, StatusAndOutput) {
    const auto& c = GetParam();
    // A case that writes to a device such as /dev/full is skipped where the device does not exist.
    if (!c.output.empty() && !std::filesystem::exists(NameToNativePath(c.output))) {
        GTEST_SKIP() << c.output << " is not on this system";
    }
    TempDir home;
    TempDir scratch;
    // Unlike the fixture's Lib.RUS, this one has no Latin RAM entry.
    home.write("Lib.RUS",
               "\xcc\xc0\xcc\xc0\r\n\xcf\xc0\xd0\r\n\xd0\xc0\xcc\xc0\r\n");  // МАМА ПАР РАМА
    home.write("marks", "?\r\nR?\r\nR\x88\r\n");                             // ? R? R€
    // The case's input goes to a file that becomes the program's standard input; empty when the
    // list is not read from there.
    const auto input = home.write("input", c.input);
    const auto result = RunProgram(kWordfind, c.args, home.path(), scratch.path(), {c.environment},
                                   input, c.output);
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.out, c.out);
    EXPECT_EQ(result.err, c.err);
}

// The C and POSIX locales still read arguments and write output as UTF-8. On /dev/full, writing
// fails with status 1 and the system's reason. From standard input, a lone CR and a lone LF each
// end an entry, and a last entry with no break is still searched. With -e utf-8, a letter is one
// character, so ПРОГРАММАА, needing a third А, is not found. ẞ counts as a letter, and a second ẞ
// is lacking. The invalid bytes \xff and the unfinished \xc3 match no typed letter, so only BA is
// found.
INSTANTIATE_TEST_SUITE_P(
    Cases, WordfindInTheShell,
    testing::Values(
        ShellCase{{"CLocaleReadsAndWritesUtf8"},
                  {"ПРОГРАММА"},
                  "LC_ALL=C",
                  "",
                  "",
                  0,
                  "МАМА\nПАР\nРАМА\n",
                  ""},
        ShellCase{
            {"PosixLocaleToo"}, {"ПРОГРАММА"}, "LC_ALL=POSIX", "", "", 0, "МАМА\nПАР\nРАМА\n", ""},
        ShellCase{{"WriteErrorSaysWhy"},
                  {"ПРОГРАММА"},
                  "LC_ALL=C.UTF-8",
                  "",
                  "/dev/full",
                  1,
                  "",
                  "wordfind: write error: No space left on device\n"},
        ShellCase{{"ListFromStandardInput"},
                  {"-f", "-", "ПРОГРАММА"},
                  "LC_ALL=C.UTF-8",
                  "\xcf\xc0\xd0\rRAM\n\xcc\xc0\xcc\xc0",
                  "",
                  0,
                  "ПАР\nМАМА\n",
                  ""},
        ShellCase{{"Utf8ListLetterIsACharacter"},
                  {"-e", "utf-8", "-f", "-", "ПРОГРАММА"},
                  "LC_ALL=C.UTF-8",
                  "МАМА\nПРОГРАММАА\nПАР\n",
                  "",
                  0,
                  "МАМА\nПАР\n",
                  ""},
        ShellCase{{"LettersWindows1251LacksAreLetters"},
                  {"-e", "utf-8", "-f", "-", "ẞAB"},
                  "LC_ALL=C.UTF-8",
                  "ẞA\nA?\nAẞẞ\n",
                  "",
                  0,
                  "ẞA\n",
                  ""},
        ShellCase{{"InvalidUtf8ByteMatchesNoLetter"},
                  {"-e", "utf-8", "-f", "-", "AÿB"},
                  "LC_ALL=C.UTF-8",
                  "A\xff\nA\xc3\nBA\n",
                  "",
                  0,
                  "BA\n",
                  ""},
        // As in the window, a letter Windows-1251 lacks is a '?' of its lists.
        ShellCase{{"TypedLetterWindows1251LacksIsAQuestionMark"},
                  {"-f", "marks", "R€中"},
                  "LC_ALL=C.UTF-8",
                  "",
                  "",
                  0,
                  "?\nR?\nR€\n",
                  ""}),
    CaseName());

// The anagram search's options, length limits, letters set aside and one word tested, on small
// lists. The sets' order itself is the search's, checked in anagrams_test.cpp (HandChecked).
struct ModeCase : NamedCase {
    std::vector<std::string> args;
    // The exit status expected.
    int status;
    // Standard output expected whole.
    std::string out;
    std::string err;  // a part of standard error
};

class WordfindModes : public testing::TestWithParam<ModeCase> {};

TEST_P(WordfindModes, StatusAndOutput) {
    const auto& c = GetParam();
    TempDir home;
    TempDir scratch;
    // A list where one set of letters gives many words, so anagram sets can be counted by hand.
    home.write("words", "DO\r\nDODO\r\nOD\r\nGOD\r\nDOG\r\nGO\r\nO\r\nD\r\nGOOD\r\n");
    home.write("Lib.RUS", "\xca\xce\xd2\r\n\xd2\xce\xca\r\n\xce\xca\r\n\xd2\r\n");  // КОТ ТОК ОК Т
    const auto result = RunProgram(kWordfind, c.args, home.path(), scratch.path());
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.out, c.out);
    // An empty err means nothing may be written to standard error; otherwise the given text must
    // appear somewhere in it.
    if (c.err.empty()) {
        EXPECT_EQ(result.err, "");
    } else {
        EXPECT_NE(result.err.find(c.err), std::string::npos) << result.err;
    }
}

// DO DO, up to two words, prints DODO, DO OD and OD OD but not the typed set itself. With
// --containing GOD, the rest of GOODDO (O, D, O) is split among the other words. --test exits 0
// when the word can be made and the list holds it, and 3 otherwise, the typed word itself
// included. A zero or negative length, crossed lengths, zero words or a zero limit, --words
// without --anagrams, and --test with --anagrams are each usage errors, status 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, WordfindModes,
    testing::Values(
        ModeCase{{"AnagramsOfAPhraseUpToTwoWords"},
                 {"-f", "words", "--anagrams", "--words", "2", "DO DO"},
                 0,
                 "DODO\nDO OD\nOD OD\n",
                 ""},
        ModeCase{{"AnagramsContainingAWord"},
                 {"-f", "words", "--anagrams", "--containing", "GOD", "GOODDO"},
                 0,
                 "DO GOD O\nOD GOD O\nGOD O O D\n",
                 ""},
        ModeCase{{"AnagramsUpToALimit"},
                 {"-f", "words", "--anagrams", "-n", "2", "DODO"},
                 0,
                 "DO DO\nDO OD\n",
                 ""},
        ModeCase{
            {"AnagramsCounted"}, {"-f", "words", "--anagrams", "--count", "DODO"}, 0, "6\n", ""},
        ModeCase{{"AnagramsOfLongerWordsOnly"},
                 {"-f", "words", "--anagrams", "--min-length", "3", "GOODDO"},
                 0,
                 "",
                 ""},
        ModeCase{{"AnagramsWithLettersSetAside"},
                 {"-f", "words", "--anagrams", "--words", "1", "-u", "GO", "GOODDO"},
                 0,
                 "DODO\n",
                 ""},
        ModeCase{{"AnagramsInRussian"}, {"--anagrams", "КОТ"}, 0, "ТОК\nОК Т\n", ""},
        ModeCase{{"WordsOfAtLeastThreeLetters"},
                 {"-f", "words", "--min-length", "3", "GOODDO"},
                 0,
                 "DODO\nGOD\nDOG\nGOOD\n",
                 ""},
        ModeCase{{"WordsOfAtMostOneLetterWithLettersSetAside"},
                 {"-f", "words", "--max-length", "1", "--used", "O", "GOD"},
                 0,
                 "D\n",
                 ""},
        ModeCase{{"WordsUpToALimit"}, {"-f", "words", "--limit", "1", "GOD"}, 0, "DO\n", ""},
        ModeCase{{"TestMadeAndHeld"},
                 {"-f", "words", "--test", "GOD", "GOODDO"},
                 0,
                 "GOD: can be made from GOODDO; the list holds it\n",
                 ""},
        ModeCase{{"TestLackingALetter"},
                 {"-f", "words", "-t", "GODS", "GOODDO"},
                 3,
                 "GODS: cannot be made from GOODDO, which lacks S; the list does not hold it\n",
                 ""},
        ModeCase{{"TestNotInTheList"},
                 {"-f", "words", "-t", "DOOD", "GOODDO"},
                 3,
                 "DOOD: can be made from GOODDO; the list does not hold it\n",
                 ""},
        ModeCase{{"TestWithLettersSetAside"},
                 {"-f", "words", "-t", "GOOD", "-u", "O", "GOODDO"},
                 0,
                 "GOOD: can be made from GOODDO less O; the list holds it\n",
                 ""},
        ModeCase{{"TestTheTypedWordItself"},
                 {"-t", "КОТ", "КОТ"},
                 3,
                 "КОТ: the typed word itself, which does not count; the list holds it\n",
                 ""},
        // The search leaves out a word longer than the typed one, though '!' needs no letter.
        ModeCase{{"TestLongerThanTheTypedWord"},
                 {"-t", "ТОК!", "КОТ"},
                 3,
                 "ТОК!: cannot be made from КОТ; the list does not hold it\n",
                 ""},
        ModeCase{{"ZeroLength"}, {"--min-length", "0", "GOD"}, 2, "", "--min-length: Value"},
        ModeCase{{"NegativeLength"}, {"--max-length", "-2", "GOD"}, 2, "", "--max-length: Value"},
        ModeCase{{"CrossedLengths"},
                 {"--min-length", "3", "--max-length", "2", "GOD"},
                 2,
                 "",
                 "--min-length is more than --max-length"},
        ModeCase{{"ZeroWords"}, {"--anagrams", "--words", "0", "GOD"}, 2, "", "--words: Value"},
        ModeCase{{"ZeroLimit"}, {"--limit", "0", "GOD"}, 2, "", "--limit: Value"},
        ModeCase{{"WordsWithoutAnagrams"}, {"--words", "2", "GOD"}, 2, "", "requires --anagrams"},
        ModeCase{{"ContainingAWordTheListLacks"},
                 {"-f", "words", "--anagrams", "--containing", "OOD", "GOODDO"},
                 2,
                 "",
                 "--containing OOD: the list has no such word"},
        ModeCase{{"ContainingLettersTheTypedWordLacks"},
                 {"-f", "words", "--anagrams", "--containing", "DOGS", "GOODDO"},
                 2,
                 "",
                 "--containing DOGS: the letters of GOODDO lack S"},
        ModeCase{{"UsedLettersTheTypedWordLacks"},
                 {"-f", "words", "--used", "GG", "GOD"},
                 2,
                 "",
                 "--used GG: GOD has no G to set aside"},
        ModeCase{{"TypedWordOfOnlySpaces"},
                 {"-f", "words", "--anagrams", "   "},
                 2,
                 "",
                 "WORD has no letters"},
        ModeCase{{"TestWithAnagrams"}, {"--anagrams", "-t", "GO", "GOD"}, 2, "", "excludes"}),
    CaseName());

// rfind from position 0 returns 0 only when the output begins with "wordfind ", so this is a check
// of the prefix.
TEST_F(Wordfind, HelpAndVersion) {
    EXPECT_EQ(run({"--help"}).status, 0);
    EXPECT_NE(run({"-h"}).out.find("--coefficient"), std::string::npos);
    EXPECT_EQ(run({"--version"}).out.rfind("wordfind ", 0), 0u);
}

// The lists built from Debian's dictionaries, beside the programs in the build tree.
bool HasLine(const std::string& out, const std::string& word) {
    // The leading "\n" lets the first line match like the rest, and the trailing one demands the
    // whole line: HasLine("ГРАММ\n", "ГРАММ") finds "\nГРАММ\n" in "\nГРАММ\n".
    return ("\n" + out).find("\n" + word + "\n") != std::string::npos;
}

// Run in the build folder, wordfind finds the generated lists there rather than a fixture's.
TEST(WordfindOnRealLists, KnownWordsFindKnownWords) {
    TempDir scratch;
    const auto russian = RunProgram(kWordfind, {"ПРОГРАММА"}, kBuildDir, scratch.path());
    ASSERT_EQ(russian.status, 0) << russian.err;
    for (const char* word : {"ГРАММ", "ПАРОМ", "МАГМА", "РАМПА", "МРАМОР"}) {
        EXPECT_TRUE(HasLine(russian.out, word)) << word;
    }
    // The typed word is never among the found words, though the list holds it.
    EXPECT_FALSE(HasLine(russian.out, "ПРОГРАММА"));
    const auto english = RunProgram(kWordfind, {"-l", "en", "PROGRAM"}, kBuildDir, scratch.path());
    ASSERT_EQ(english.status, 0) << english.err;
    for (const char* word : {"ARMOR", "PRAM", "ROMP", "GRAM"}) {
        EXPECT_TRUE(HasLine(english.out, word)) << word;
    }
}

// The game list holds nouns only; the all-words list beside it has the other parts of speech.
TEST(WordfindOnRealLists, AllWordsAddsOtherPartsOfSpeech) {
    TempDir scratch;
    const auto game = RunProgram(kWordfind, {"ПРОГРАММА"}, kBuildDir, scratch.path());
    const auto all = RunProgram(kWordfind, {"-a", "ПРОГРАММА"}, kBuildDir, scratch.path());
    ASSERT_EQ(all.status, 0) << all.err;
    // ПО is in the all-words list but not in the game list, and ГРАММ is in both.
    EXPECT_FALSE(HasLine(game.out, "ПО"));
    EXPECT_TRUE(HasLine(all.out, "ПО"));
    EXPECT_TRUE(HasLine(all.out, "ГРАММ"));
}

// Russian anagrams on the game list, against the rules: a word, a long word and a phrase.
TEST(WordfindOnRealLists, RussianAnagramsAreThoseOfTheRules) {
    TempDir scratch;
    // The generated Russian list, split by the reference splitter, which is the same input
    // wordfind reads.
    const std::vector<std::string> entries = ReferenceSplit(FileText(kBuildDir + "/Lib.RUS"));
    // Turns Windows-1251 bytes into UTF-8, the form wordfind takes as arguments and prints.
    const auto utf8 = [](const std::string& bytes) {
        std::string text;
        for (const char32_t c : FromWindows1251(bytes)) text += EncodeUtf8(c);
        return text;
    };
    // Each case gives the typed text, its letters with the space taken out, the typed words the
    // reference leaves out, and the most words in a set.
    const struct {
        const char* typed;  // in Windows-1251
        const char* letters;
        std::vector<std::string> words;
        std::size_t maxWords;
    } cases[] = {
        {"\xcf\xd0\xce\xc3\xd0\xc0\xcc\xcc\xc0",
         "\xcf\xd0\xce\xc3\xd0\xc0\xcc\xcc\xc0",
         {"\xcf\xd0\xce\xc3\xd0\xc0\xcc\xcc\xc0"},
         3},  // ПРОГРАММА
        {"\xca\xce\xd2 \xcf\xc0\xd0\xce\xc4",
         "\xca\xce\xd2\xcf\xc0\xd0\xce\xc4",
         {"\xca\xce\xd2", "\xcf\xc0\xd0\xce\xc4"},
         3},  // КОТ ПАРОХОД
        {"\xc4\xce\xd1\xd2\xce\xcf\xd0\xc8\xcc\xc5\xd7\xc0\xd2\xc5\xcb\xdc\xcd\xce\xd1\xd2\xdc",
         "\xc4\xce\xd1\xd2\xce\xcf\xd0\xc8\xcc\xc5\xd7\xc0\xd2\xc5\xcb\xdc\xcd\xce\xd1\xd2\xdc",
         {"\xc4\xce\xd1\xd2\xce\xcf\xd0\xc8\xcc\xc5\xd7\xc0\xd2\xc5\xcb\xdc\xcd\xce\xd1\xd2\xdc"},
         2},  // ДОСТОПРИМЕЧАТЕЛЬНОСТЬ
    };
    // The reference computes the sets from the same entries. Each set is joined with single
    // spaces, ended by a newline and turned into UTF-8, the form wordfind prints.
    for (const auto& c : cases) {
        ReferenceAnagramRules rules;
        rules.maxWords = c.maxWords;
        rules.leftOut = c.words;
        std::string expected;
        for (const auto& set :
             ReferenceAnagrams(entries, c.letters, ListEncoding::kWindows1251, rules)) {
            for (std::size_t i = 0; i < set.size(); ++i) {
                if (i != 0) expected += ' ';
                expected += utf8(set[i]);
            }
            expected += '\n';
        }
        const auto result = RunProgram(
            kWordfind, {"--anagrams", "--words", std::to_string(c.maxWords), utf8(c.typed)},
            kBuildDir, scratch.path());
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.out, expected) << utf8(c.typed);
        // An empty expectation would pass against an empty output, so it fails the case.
        EXPECT_FALSE(expected.empty());
    }
}
