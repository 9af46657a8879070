// wordfind: the word search from the command line.
#include <CLI/CLI.hpp>
#include <clocale>
#include <cstdio>
#include <iostream>
#include <stdexcept>
#include <string>

#include "find_words.h"
#include "list_path.h"
#include "terminal_text.h"

namespace {

constexpr const char* kUsage = "Usage: wordfind [-l ru|en] [-c N] [-a | -f FILE] [--count] WORD";
constexpr std::size_t kFlushSize = 1 << 20;

struct Options {
    std::string language = "ru";
    int coefficient = 100;
    std::string listFile;
    bool allWords = false;
    bool countOnly = false;
    std::string word;
};

void Write(const std::string& text) { std::fwrite(text.data(), 1, text.size(), stdout); }

int Run(const Options& options) {
    const int languageIndex = options.language == "ru" ? 0 : 1;
    const std::string path = options.listFile.empty()
                                 ? ListPathFor(languageIndex, InstalledListsDir(), options.allWords)
                                 : options.listFile;
    const std::string typedWord = TerminalToWindows1251(options.word);

    WordList list = LoadWordList(path);
    SearchRandom random(MillisecondsSinceMidnightUtc());
    std::size_t count = 0;
    std::string pending;
    SearchWordList(list, typedWord, options.coefficient, random, [&](std::string_view word) {
        ++count;
        if (options.countOnly) return;
        pending += Windows1251ToTerminal(word);
        pending += '\n';
        if (pending.size() >= kFlushSize) {
            Write(pending);
            pending.clear();
        }
    });
    Write(options.countOnly ? std::to_string(count) + '\n' : pending);
    return std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "");
    CLI::App app{"Lists the words of a word list that can be made from the letters of WORD.",
                 "wordfind"};
    Options options;
    app.add_option("-l,--lang", options.language, "ru (Lib.RUS) or en (Lib.ENG)")
        ->check(CLI::IsMember({"ru", "en"}))
        ->capture_default_str();
    app.add_option("-c,--coefficient", options.coefficient,
                   "intelligence coefficient in percent: each word found is kept with "
                   "probability (N+1)/100")
        ->capture_default_str();
    auto* allWords = app.add_flag("-a,--all-words", options.allWords,
                                  "search all/Lib.RUS or all/Lib.ENG: words of every part of "
                                  "speech, not only the game's");
    app.add_option("-f,--list", options.listFile, "search this word-list file instead")
        ->excludes(allWords);
    app.add_flag("--count", options.countOnly, "print only the number of words found");
    app.set_version_flag("--version", std::string("wordfind ") + WORDFINDER_VERSION);
    app.add_option("WORD", options.word, "the word whose letters may be used")->required();
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        std::cerr << "wordfind: " << e.what() << '\n' << kUsage << '\n';
        return 2;
    }
    try {
        return Run(options);
    } catch (const std::exception& e) {
        std::cerr << "wordfind: " << e.what() << '\n';
        return 1;
    }
}
