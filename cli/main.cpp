// wordfind: the word search and the anagram search from the command line.
#include <CLI/CLI.hpp>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "cli/interrupt.h"
#include "cli/output.h"
#include "cli/terminal_text.h"
#include "search/anagrams.h"
#include "search/find_words.h"
#include "search/list_encoding.h"
#include "search/list_path.h"
#include "search/typed_letters.h"
#include "search/word_list.h"
#include "startup/dll_search.h"

namespace {

// Printed by Complain under the message of a usage error.
constexpr const char* kUsage =
    "Usage: wordfind [-l ru|en] [-c N] [-a | -f FILE|-] [-e windows-1251|utf-8] [--count]\n"
    "                [--min-length N] [--max-length N] [-u LETTERS] [-n N]\n"
    "                [--anagrams [--words N] [--containing WORD] | -t CANDIDATE] WORD";

// The exit status of --test when the candidate is no find.
constexpr int kNotAFind = 3;
// The exit status when the reader of standard output closed it, as shells report a program
// SIGPIPE ended.
constexpr int kOutputClosedStatus = 141;

// The command line; an option not given is nothing.
struct Options {
    // 0 for ru, 1 for en, as the -l transform maps them; 0 when -l is absent.
    int languageIndex = 0;  // as WordListFor takes it
    // Percent, passed unchanged to the word search and to the anagram finder.
    int coefficient = 100;
    // "-" stands for standard input, not a file of that name.
    std::optional<std::string> listFile;
    bool allWords = false;
    ListEncoding encoding = ListEncoding::kWindows1251;
    bool countOnly = false;
    std::optional<int> minLength;  // each 1 or more, as Range checks
    std::optional<int> maxLength;
    // Empty when -u is absent: no letters set aside, and RunTest then leaves out the "less" part
    // of its line.
    std::string used;
    std::optional<int> limit;
    bool anagrams = false;
    std::optional<int> words;
    std::optional<std::string> containing;
    std::optional<std::string> test;
    // Required by the parser, so it is set whenever Run is reached.
    std::string word;
};

// Input errors a user can correct: main prints them with the usage text and exits with status 2,
// against 1 for other failures.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Messages go out as best they can: there is nowhere left to report a failure.
void Complain(const std::string& message, bool withUsage) {
    WriteToTerminal(stderr,
                    "wordfind: " + message + '\n' + (withUsage ? kUsage + std::string("\n") : ""));
}

// Text the user typed, as characters.
std::u32string Typed(const std::string& text, const std::string& what) {
    // Empty when the bytes do not decode in the terminal's character set; what names the argument
    // in the message, as WORD or --used.
    auto typed = TerminalToUnicode(text);
    if (!typed) {
        throw UsageError(what + " is not valid text in the terminal's character set (" +
                         TerminalCharacterSet() + ")");
    }
    return std::move(*typed);
}

// A count given, or else no bound.
std::size_t CountOr(const std::optional<int>& given, std::size_t otherwise) {
    // An absent count becomes the caller's bound: 0 for a minimum, SIZE_MAX for no limit.
    return given ? static_cast<std::size_t>(*given) : otherwise;
}

// The list the options name; the installed lists stand in for the working directory's.
ListSource ListFor(const Options& options) {
    // "-" is tested before any other name, so it always means standard input. Without -f the
    // language's list is looked up with the installed folder; the parser keeps -a from coming with
    // -f.
    if (options.listFile == "-") return StandardInput{};
    if (options.listFile) return NamedFile{*options.listFile};
    const LanguageList language{options.languageIndex, InstalledListsDir()};
    if (options.allWords) return AllWordsList{language};
    return GameList{language};
}

// The search the options ask for.
Search SearchFor(const Options& options) {
    Search search;
    search.list = ListFor(options);
    search.encoding = options.encoding;
    search.typedWord = Typed(options.word, "WORD");
    search.usedLetters = Typed(options.used, "--used");
    // With neither length option the range runs from 0 to SIZE_MAX and bounds nothing.
    search.lengths = {CountOr(options.minLength, 0), CountOr(options.maxLength, SIZE_MAX)};
    search.coefficient = options.coefficient;
    return search;
}

// The errors of input that no search can answer.
void CheckInput(const Options& options, const Search& search) {
    // A WORD of spaces alone leaves nothing to search with.
    if (WithoutSpaces(search.typedWord).empty()) throw UsageError("WORD has no letters");
    // Only possible when both are given, since each absent one defaults to an extreme.
    if (search.lengths.min > search.lengths.max) {
        throw UsageError("--min-length is more than --max-length");
    }
    // The letters set aside must come from WORD; lacking holds those of --used that WORD cannot
    // supply, and any of them stops the program before a search.
    const std::u32string lacking =
        LettersLacking(search.typedWord, WithoutSpaces(search.usedLetters));
    if (!lacking.empty()) {
        throw UsageError("--used " + options.used + ": " + options.word + " has no " +
                         UnicodeToTerminal(lacking) + " to set aside");
    }
}

// Runs a search that writes to output, stopping at the limit and at Ctrl+C; before each block of
// the list, lines found go out, all of them before a read of standard input, which may wait.
// Lines go out as they are found, except a list file's word search: its lines wait until the
// file is known whole (the anagram search reads its list whole before its first set).
template <class RunIt>
int RunWriting(const Options& options, Search& search, RunIt run) {
    // Only a list read from standard input counts as a stream: its reads may wait on whoever
    // writes it.
    const bool stream = std::holds_alternative<StandardInput>(search.list);
    // --count prints one number in place of the lines.
    LineWriter output(options.countOnly ? Printed::kCount : Printed::kLines,
                      options.anagrams || stream ? Release::kAsFound : Release::kAtEnd,
                      search.encoding);
    // Called before each block of the list. A stream flushes every pending line, since the next
    // read may block; a file only polls. Returning false after Ctrl+C stops the reading.
    search.beforeRead = [&] {
        if (stream) {
            output.flush();
        } else {
            output.poll();
        }
        return !Interrupted();
    };
    const std::size_t limit = CountOr(options.limit, SIZE_MAX);
    // Asked after each line added: false once the writer has counted limit lines, or after Ctrl+C.
    const auto more = [&] { return output.count() < limit && !Interrupted(); };
    run(output, more);
    // An interrupted run stops the writer and reports the signal's status; only a run that was not
    // interrupted calls finish.
    if (Interrupted()) {
        output.stop();
        return InterruptedStatus();
    }
    output.finish();
    return 0;
}

int RunWordSearch(const Options& options, Search& search) {
    return RunWriting(options, search, [&](LineWriter& output, const auto& more) {
        // Each word goes to the writer before more is asked, so with -n 1 more turns false right
        // after the first line.
        RunSearch(search, [&](std::string_view word) {
            output.add(word);
            return more();
        });
    });
}

int RunAnagrams(const Options& options, Search& search) {
    // The anagram letters leave the phrase's spaces out, so a phrase of two words is searched as
    // one pool of letters.
    const std::string letters = LettersFor(search, Spaces::kLeftOut);
    AnagramQuery query;
    query.maxWords = CountOr(options.words, SIZE_MAX);
    // Each word of the typed phrase, in the list's encoding, goes into leftOut.
    for (const auto& word : WordsOf(search.typedWord)) {
        query.leftOut.push_back(EncodeForList(word, search.encoding));
    }
    std::u32string containing;
    if (options.containing) {
        const std::string& given = *options.containing;
        containing = Typed(given, "--containing");
        // --containing is checked twice before any list is read: its letters must be among the
        // pool's, and its length within the limits.
        const std::u32string lacking =
            LettersLacking(DecodeEntry(letters, search.encoding), containing);
        if (!lacking.empty()) {
            throw UsageError("--containing " + given + ": the letters of " + options.word +
                             " lack " + UnicodeToTerminal(lacking));
        }
        if (!search.lengths.admit(containing.size())) {
            throw UsageError("--containing " + given + " is outside the length limits");
        }
        query.containing = EncodeForList(containing, search.encoding);
    }
    return RunWriting(options, search, [&](LineWriter& output, const auto& more) {
        // The finder reads the list inside RunWriting, so beforeRead already watches that read;
        // after a Ctrl+C during it the lambda returns and RunWriting reports the signal's status.
        const AnagramFinder finder(OpenerFor(search), letters, search.encoding, search.lengths);
        if (Interrupted()) return;
        // A word the list lacks could be in no set, so it is a usage error rather than an empty
        // answer.
        if (!query.containing.empty() && !finder.holds(query.containing)) {
            throw UsageError("--containing " + *options.containing + ": the list has no such word");
        }
        // Seeded from the clock, so separate runs draw differently.
        SearchRandom random(MillisecondsSinceMidnightUtc());
        AnagramSink sink;
        // found takes one set and, as in the word search, asks more whether to go on; keepGoing
        // lets the finder poll the writer and stop on Ctrl+C between steps.
        sink.found = [&](std::span<const std::string_view> words) {
            output.add(words);
            return more();
        };
        sink.keepGoing = [&] {
            output.poll();
            return !Interrupted();
        };
        finder.find(query, search.coefficient, random, sink);
    });
}

// One line on whether the candidate is a find: what the search finds, by its own rules, and
// held by the list. The letters it lacks only explain a no.
int RunTest(const Options& options, Search& search) {
    const std::string& given = *options.test;
    const std::u32string candidate = Typed(given, "--test");
    const std::string word = EncodeForList(candidate, search.encoding);
    // SearchFinds runs before any beforeRead is set; the hook watches only the ListHolds read that
    // follows.
    const bool found = SearchFinds(search, word);
    search.beforeRead = [] { return !Interrupted(); };
    const bool held = ListHolds(OpenerFor(search), word);
    if (Interrupted()) return InterruptedStatus();
    std::string from = options.word;
    if (!options.used.empty()) from += " less " + options.used;
    std::string line = given + ": ";
    // The typed word is never reported as a find here, whatever found says; the exit status still
    // follows found and held.
    if (candidate == search.typedWord) {
        line += "the typed word itself, which does not count";
    } else if (found) {
        line += "can be made from " + from;
    } else {
        // Only a no needs the pool: its letters, decoded from the list's encoding, give what the
        // candidate lacks, and lacking may be empty when all the letters are there yet the search
        // still says no.
        const std::string letters = LettersFor(search);
        const std::u32string lacking = LettersLacking(DecodeEntry(letters, search.encoding),
                                                      DecodeEntry(word, search.encoding));
        line += "cannot be made from " + from;
        if (!lacking.empty()) line += ", which lacks " + UnicodeToTerminal(lacking);
    }
    line += held ? "; the list holds it\n" : "; the list does not hold it\n";
    Write(line);
    // 0 only when both hold; otherwise kNotAFind, 3, kept apart from the 1 and 2 that main returns
    // for errors.
    return found && held ? 0 : kNotAFind;
}

int Run(const Options& options) {
    // Input is checked before WatchForInterrupt, so a usage error ends the program with Ctrl+C
    // still at its default. --test is tried first; the parser keeps it from --anagrams.
    Search search = SearchFor(options);
    CheckInput(options, search);
    WatchForInterrupt();
    if (options.test) return RunTest(options, search);
    if (options.anagrams) return RunAnagrams(options, search);
    return RunWordSearch(options, search);
}

// The options' groups in --help, in this order.
constexpr const char* kListGroup = "The list";
constexpr const char* kSearchGroup = "Every search";
constexpr const char* kAnagramGroup = "Anagrams";
constexpr const char* kTestGroup = "One word";

// --help without CLI11's lists of what an option needs and excludes: its own sentence says so.
// An option shows its option_text, a flag nothing.
class HelpFormatter : public CLI::Formatter {
public:
    // A flag's option_text is empty and prints nothing; an option's gets a leading space, as in
    // --limit N.
    std::string make_option_opts(const CLI::Option* option) const override {
        const std::string& text = option->get_option_text();
        return text.empty() ? text : " " + text;
    }
};

// A number option of 1 or more.
CLI::Option* AddCount(CLI::App& app, const std::string& name, std::optional<int>& value,
                      const std::string& description) {
    // Range keeps 0 and negatives out, so every count given is at least 1.
    return app.add_option(name, value, description)
        ->check(CLI::Range(1, std::numeric_limits<int>::max()))
        ->option_text("N");
}

}  // namespace

int main(int argc, char** argv) {
    // Checked before any other work; a failure ends with status 1.
    if (!LoadDllsFromSystemFolderOnly()) {
        std::fputs("wordfind: cannot keep DLLs to the system folder\n", stderr);
        return 1;
    }
    // Set up before the parser, whose help and errors may print, and before TerminalArguments
    // reads the command line.
    SetUpTerminalText();
    CLI::App app{
        "Lists the words of a word list that can be made from the letters of WORD, or the sets "
        "of words that use all of them (--anagrams).",
        "wordfind"};
    app.formatter(std::make_shared<HelpFormatter>());
    Options options;
    // CheckedTransformer turns ru or en into the index 0 or 1 and rejects any other value as a
    // parse error.
    app.add_option("-l,--lang", options.languageIndex,
                   "ru (" + WordListFor(0) + ", the default) or en (" + WordListFor(1) + ")")
        ->transform(CLI::CheckedTransformer(std::map<std::string, int>{{"ru", 0}, {"en", 1}}))
        ->option_text("ru|en")
        ->group(kListGroup);
    auto* allWords =
        app.add_flag("-a,--all-words", options.allWords,
                     "search " + AllWordsListFor(0) + " or " + AllWordsListFor(1) +
                         ": words of every part of speech, not only the game's (not with -f)")
            ->group(kListGroup);
    // excludes(allWords) makes -a with -f a parse error, so ListFor never sees both.
    app.add_option("-f,--list", options.listFile,
                   "search this word-list file instead (not with -a); - reads the list from "
                   "standard input")
        ->excludes(allWords)
        ->option_text("FILE|-")
        ->group(kListGroup);
    // Maps the two names to ListEncoding values; any other name is a parse error.
    app.add_option("-e,--encoding", options.encoding,
                   "the list's encoding: windows-1251 (the default), or utf-8, where a letter is "
                   "one character whatever its bytes")
        ->transform(CLI::CheckedTransformer(std::map<std::string, ListEncoding>{
            {"windows-1251", ListEncoding::kWindows1251}, {"utf-8", ListEncoding::kUtf8}}))
        ->option_text("windows-1251|utf-8")
        ->group(kListGroup);
    // Kept as a pointer so that --test can exclude it.
    auto* coefficient =
        app.add_option("-c,--coefficient", options.coefficient,
                       "intelligence coefficient in percent (100 by default): each word or set "
                       "found is kept with probability (N+1)/100")
            ->option_text("N")
            ->group(kSearchGroup);
    auto* count =
        app.add_flag("--count", options.countOnly, "print only the number of words or sets found")
            ->group(kSearchGroup);
    auto* minLength = AddCount(app, "--min-length", options.minLength,
                               "only words of at least N letters, in the word search and in "
                               "every set")
                          ->group(kSearchGroup);
    auto* maxLength = AddCount(app, "--max-length", options.maxLength,
                               "only words of at most N letters, in the word search and in every "
                               "set")
                          ->group(kSearchGroup);
    app.add_option("-u,--used", options.used,
                   "set these letters of WORD aside first: every search uses the rest")
        ->option_text("LETTERS")
        ->group(kSearchGroup);
    auto* limit =
        AddCount(app, "-n,--limit", options.limit, "stop after N lines")->group(kSearchGroup);
    auto* anagrams =
        app.add_flag("--anagrams", options.anagrams,
                     "print the sets of words whose letters together are exactly those of "
                     "WORD (its spaces left out), one set a line: fewer words first, then "
                     "in the list's order")
            ->group(kAnagramGroup);
    // needs(anagrams) makes --words without --anagrams a parse error; --containing below does the
    // same.
    AddCount(app, "--words", options.words, "with --anagrams: sets of at most N words")
        ->needs(anagrams)
        ->group(kAnagramGroup);
    auto* containing =
        app.add_option("--containing", options.containing,
                       "with --anagrams: only the sets that hold this word of the list")
            ->needs(anagrams)
            ->option_text("WORD")
            ->group(kAnagramGroup);
    // Every option that shapes a list of results is excluded, so --test runs with the list, the
    // encoding, -u and WORD alone.
    app.add_option("-t,--test", options.test,
                   "instead of a search, say whether the word search would find CANDIDATE and "
                   "whether the list holds it; exit status 0 only when both are true. Not with "
                   "-c, --count, the length limits, -n or the anagrams' options")
        ->excludes(anagrams)
        ->excludes(count)
        ->excludes(limit)
        ->excludes(coefficient)
        ->excludes(minLength)
        ->excludes(maxLength)
        ->excludes(containing)
        ->option_text("CANDIDATE")
        ->group(kTestGroup);
    app.set_version_flag("--version", std::string("wordfind ") + WORDFINDER_VERSION);
    app.add_option("WORD", options.word,
                   "the word whose letters may be used; with --anagrams, a phrase in quotes")
        ->required();
    // Options start with '-' everywhere, as the man page says: a list named /x stays a name.
    app.allow_windows_style_options(false);
    try {
        // Arguments are read again as the terminal's text and kept alive in arguments; the
        // pointers address their buffers, which stay put since the vector is not changed after
        // this loop.
        std::vector<std::string> arguments = TerminalArguments(argc, argv);
        std::vector<char*> pointers;
        for (auto& argument : arguments) pointers.push_back(argument.data());
        app.parse(static_cast<int>(pointers.size()), pointers.data());
    } catch (const CLI::Success& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        // Parse errors print with the usage text and exit with status 2.
        Complain(e.what(), true);
        return 2;
    }
    try {
        return Run(options);
    } catch (const OutputClosed&) {
        return kOutputClosedStatus;
    } catch (const UsageError& e) {
        Complain(e.what(), true);
        return 2;
    } catch (const std::exception& e) {
        // Any other failure prints its message alone and exits with status 1.
        Complain(e.what(), false);
        return 1;
    }
}
