// wordfind: the word search and the anagram search from the command line.
#include <CLI/CLI.hpp>
#include <climits>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "app/dll_search.h"
#include "cli/interrupt.h"
#include "cli/output.h"
#include "cli/terminal_text.h"
#include "search/anagrams.h"
#include "search/find_words.h"
#include "search/letter_pool.h"
#include "search/list_encoding.h"
#include "search/list_path.h"
#include "search/typed_letters.h"
#include "search/word_list.h"

namespace {

constexpr const char* kUsage =
    "Usage: wordfind [-l ru|en] [-c N] [-a | -f FILE|-] [-e windows-1251|utf-8] [--count]\n"
    "                [--min-length N] [--max-length N] [-u LETTERS] [-n N]\n"
    "                [--anagrams [--words N] [--containing WORD] | -t CANDIDATE] WORD";

// The exit status of --test when the candidate is no find.
constexpr int kNotAFind = 3;
// The exit status when the reader of standard output closed it, as shells report a program
// SIGPIPE ended.
constexpr int kOutputClosedStatus = 141;

struct Options {
    int languageIndex = 0;  // as WordListFor takes it
    int coefficient = 100;
    std::string listFile;
    bool allWords = false;
    ListEncoding encoding = ListEncoding::kWindows1251;
    bool countOnly = false;
    int minLength = 0;  // 0 and INT_MAX: no limit given
    int maxLength = INT_MAX;
    std::string used;
    int limit = INT_MAX;
    bool anagrams = false;
    int words = INT_MAX;
    std::string containing;
    std::string test;
    bool testing = false;
    std::string word;
};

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
    auto typed = TerminalToUnicode(text);
    if (!typed) {
        throw UsageError(what + " is not valid text in the terminal's character set (" +
                         TerminalCharacterSet() + ")");
    }
    return std::move(*typed);
}

// The list the options name; the installed lists stand in for the working directory's.
ListSource ListFor(const Options& options) {
    if (options.listFile == "-") return StandardInput{};
    if (!options.listFile.empty()) return NamedFile{options.listFile};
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
    search.lengths = {
        static_cast<std::size_t>(options.minLength),
        options.maxLength == INT_MAX ? SIZE_MAX : static_cast<std::size_t>(options.maxLength)};
    search.coefficient = options.coefficient;
    return search;
}

// The errors of input that no search can answer.
void CheckInput(const Options& options, const Search& search) {
    if (WithoutSpaces(search.typedWord).empty()) throw UsageError("WORD has no letters");
    if (options.minLength > options.maxLength) {
        throw UsageError("--min-length is more than --max-length");
    }
    const std::u32string lacking =
        LettersLacking(search.typedWord, WithoutSpaces(search.usedLetters));
    if (!lacking.empty()) {
        throw UsageError("--used " + options.used + ": " + options.word + " has no " +
                         UnicodeToTerminal(lacking) + " to set aside");
    }
}

// The lines found go out as they are found, except a list file's word search: its lines wait
// until the file is known whole.
Release ReleaseFor(const Options& options, const Search& search) {
    const bool stream = std::holds_alternative<StandardInput>(search.list);
    return options.anagrams || stream ? Release::kAsFound : Release::kAtEnd;
}

// Runs a search that writes to output, stopping at the limit and at Ctrl+C; before each block of
// the list, lines found go out, all of them before a read of standard input, which may wait.
template <class RunIt>
int RunWriting(const Options& options, Search& search, RunIt run) {
    LineWriter output(options.countOnly ? Printed::kCount : Printed::kLines,
                      ReleaseFor(options, search), search.encoding);
    const bool stream = std::holds_alternative<StandardInput>(search.list);
    search.beforeRead = [&] {
        if (stream) {
            output.flush();
        } else {
            output.poll();
        }
        return !Interrupted();
    };
    const auto limit = static_cast<std::size_t>(options.limit);
    const auto more = [&] { return output.count() < limit && !Interrupted(); };
    run(output, more);
    if (Interrupted()) {
        output.stop();
        return InterruptedStatus();
    }
    output.finish();
    return 0;
}

int RunWordSearch(const Options& options, Search& search) {
    return RunWriting(options, search, [&](LineWriter& output, const auto& more) {
        RunSearch(search, [&](std::string_view word) {
            output.add(word);
            return more();
        });
    });
}

int RunAnagrams(const Options& options, Search& search) {
    const std::string letters = LettersFor(search, Spaces::kLeftOut);
    AnagramQuery query;
    query.maxWords = static_cast<std::size_t>(options.words);
    for (const auto& word : WordsOf(search.typedWord)) {
        query.leftOut.push_back(EncodeForList(word, search.encoding));
    }
    std::u32string containing;
    if (!options.containing.empty()) {
        containing = Typed(options.containing, "--containing");
        const std::u32string lacking =
            LettersLacking(DecodeEntry(letters, search.encoding), containing);
        if (!lacking.empty()) {
            throw UsageError("--containing " + options.containing + ": the letters of " +
                             options.word + " lack " + UnicodeToTerminal(lacking));
        }
        if (!search.lengths.admit(containing.size())) {
            throw UsageError("--containing " + options.containing +
                             " is outside the length limits");
        }
        query.containing = EncodeForList(containing, search.encoding);
    }
    return RunWriting(options, search, [&](LineWriter& output, const auto& more) {
        const AnagramFinder finder(OpenerFor(search), letters, search.encoding, search.lengths);
        if (Interrupted()) return;
        if (!query.containing.empty() && !finder.holds(query.containing)) {
            throw UsageError("--containing " + options.containing + ": the list has no such word");
        }
        SearchRandom random(MillisecondsSinceMidnightUtc());
        AnagramSink sink;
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
    const std::u32string candidate = Typed(options.test, "--test");
    const std::string word = EncodeForList(candidate, search.encoding);
    const bool found = SearchFinds(search, word);
    search.beforeRead = [] { return !Interrupted(); };
    const bool held = ListHolds(OpenerFor(search), word);
    if (Interrupted()) return InterruptedStatus();
    std::string from = options.word;
    if (!options.used.empty()) from += " less " + options.used;
    std::string line = options.test + ": ";
    if (candidate == search.typedWord) {
        line += "the typed word itself, which does not count";
    } else if (found) {
        line += "can be made from " + from;
    } else {
        const std::string letters = LettersFor(search);
        const std::u32string lacking = LettersLacking(DecodeEntry(letters, search.encoding),
                                                      DecodeEntry(word, search.encoding));
        line += "cannot be made from " + from;
        if (!lacking.empty()) line += ", which lacks " + UnicodeToTerminal(lacking);
    }
    line += held ? "; the list holds it\n" : "; the list does not hold it\n";
    Write(line);
    return found && held ? 0 : kNotAFind;
}

int Run(const Options& options) {
    Search search = SearchFor(options);
    CheckInput(options, search);
    WatchForInterrupt();
    if (options.testing) return RunTest(options, search);
    if (options.anagrams) return RunAnagrams(options, search);
    return RunWordSearch(options, search);
}

// An option that takes one of the names of choices and stores the value paired with it; the
// value it holds at the start is its default.
template <class Value>
CLI::Option* AddChoice(CLI::App& app, const std::string& name, Value& value,
                       const std::vector<std::pair<std::string, Value>>& choices,
                       const std::string& description) {
    std::vector<std::string> names;
    std::string initial;
    for (const auto& [choiceName, choiceValue] : choices) {
        names.push_back(choiceName);
        if (choiceValue == value) initial = choiceName;
    }
    return app
        .add_option_function<std::string>(
            name,
            [&value, choices](const std::string& text) {
                for (const auto& [choiceName, choiceValue] : choices) {
                    if (choiceName == text) value = choiceValue;
                }
            },
            description)
        ->check(CLI::IsMember(names))
        ->default_str(initial);
}

// A whole number of 1 or more.
const CLI::Validator kAtLeastOne(
    [](std::string& text) {
        int value = 0;
        if (!CLI::detail::lexical_cast(text, value) || value < 1) {
            return "must be a whole number of 1 or more, not " + text;
        }
        return std::string();
    },
    "N >= 1");

}  // namespace

int main(int argc, char** argv) {
    if (!LoadDllsFromSystemFolderOnly()) {
        std::fputs("wordfind: cannot keep DLLs to the system folder\n", stderr);
        return 1;
    }
    SetUpTerminalText();
    CLI::App app{
        "Lists the words of a word list that can be made from the letters of WORD, or the sets "
        "of words that use all of them (--anagrams).",
        "wordfind"};
    Options options;
    AddChoice<int>(app, "-l,--lang", options.languageIndex, {{"ru", 0}, {"en", 1}},
                   "ru (" + WordListFor(0) + ") or en (" + WordListFor(1) + ")");
    auto* coefficient =
        app.add_option("-c,--coefficient", options.coefficient,
                       "intelligence coefficient in percent: each word or set found is kept with "
                       "probability (N+1)/100")
            ->capture_default_str();
    auto* allWords = app.add_flag("-a,--all-words", options.allWords,
                                  "search " + AllWordsListFor(0) + " or " + AllWordsListFor(1) +
                                      ": words of every part of speech, not only the game's");
    app.add_option("-f,--list", options.listFile,
                   "search this word-list file instead; - reads the list from standard input")
        ->excludes(allWords);
    AddChoice<ListEncoding>(
        app, "-e,--encoding", options.encoding,
        {{"windows-1251", ListEncoding::kWindows1251}, {"utf-8", ListEncoding::kUtf8}},
        "the list's encoding: windows-1251, or utf-8, where a letter is one "
        "character whatever its bytes");
    auto* count =
        app.add_flag("--count", options.countOnly, "print only the number of words or sets found");
    auto* minLength =
        app.add_option("--min-length", options.minLength,
                       "only words of at least N letters, in the word search and in every set")
            ->check(kAtLeastOne);
    auto* maxLength =
        app.add_option("--max-length", options.maxLength,
                       "only words of at most N letters, in the word search and in every set")
            ->check(kAtLeastOne);
    app.add_option("-u,--used", options.used,
                   "set these letters of WORD aside first: the search uses the rest");
    auto* limit =
        app.add_option("-n,--limit", options.limit, "stop after N lines")->check(kAtLeastOne);
    auto* anagrams = app.add_flag(
        "--anagrams", options.anagrams,
        "print the sets of words whose letters together are exactly those of WORD (its spaces "
        "left out), one set a line: fewer words first, then in the list's order");
    app.add_option("--words", options.words, "with --anagrams: sets of at most N words")
        ->check(kAtLeastOne)
        ->needs(anagrams);
    auto* containing =
        app.add_option("--containing", options.containing,
                       "with --anagrams: only the sets that hold this word of the list")
            ->needs(anagrams);
    app.add_option("-t,--test", options.test,
                   "say whether CANDIDATE can be made from the letters of WORD and whether the "
                   "list holds it; exit status 0 only when both are true")
        ->excludes(anagrams)
        ->excludes(count)
        ->excludes(limit)
        ->excludes(coefficient)
        ->excludes(minLength)
        ->excludes(maxLength)
        ->excludes(containing)
        ->each([&](const std::string&) { options.testing = true; });
    app.set_version_flag("--version", std::string("wordfind ") + WORDFINDER_VERSION);
    app.add_option("WORD", options.word,
                   "the word whose letters may be used; with --anagrams, a phrase in quotes")
        ->required();
    // Options start with '-' everywhere, as the man page says: a list named /x stays a name.
    app.allow_windows_style_options(false);
    try {
        std::vector<std::string> arguments = TerminalArguments(argc, argv);
        std::vector<char*> pointers;
        for (auto& argument : arguments) pointers.push_back(argument.data());
        app.parse(static_cast<int>(pointers.size()), pointers.data());
    } catch (const CLI::Success& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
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
        Complain(e.what(), false);
        return 1;
    }
}
