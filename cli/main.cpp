// wordfind: the word search from the command line.
#include <CLI/CLI.hpp>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/dll_search.h"
#include "cli/terminal_text.h"
#include "search/find_words.h"
#include "search/list_encoding.h"
#include "search/list_path.h"

namespace {

constexpr const char* kUsage =
    "Usage: wordfind [-l ru|en] [-c N] [-a | -f FILE|-] [-e windows-1251|utf-8] [--count] WORD";
constexpr std::size_t kFlushSize = 1 << 20;

struct Options {
    std::string language = "ru";
    int coefficient = 100;
    std::string listFile;
    bool allWords = false;
    std::string encoding = "windows-1251";
    bool countOnly = false;
    std::string word;
};

struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct WriteError : std::runtime_error {
    explicit WriteError(int error)
        : std::runtime_error(std::string("write error: ") + std::strerror(error)) {}
};

void Write(const std::string& text) {
    if (!WriteToTerminal(stdout, text)) throw WriteError(errno);
}

// Messages go out as best they can: there is nowhere left to report a failure.
void Complain(const std::string& message, bool withUsage) {
    WriteToTerminal(stderr,
                    "wordfind: " + message + '\n' + (withUsage ? kUsage + std::string("\n") : ""));
}

// Collects the words found. A list read from standard input may never end, so its words go out
// a large block at a time as they are found; a list file's are held until the file is known
// whole, so that a file changed during the search prints nothing but the error. They are held
// as the list's own bytes, in blocks that are never copied to grow, so the memory held stays
// below the list's size.
class Output {
public:
    Output(bool countOnly, ListEncoding encoding, bool streaming)
        : countOnly_(countOnly), streaming_(streaming), converter_(encoding) {}

    void add(std::string_view word) {
        ++count_;
        if (countOnly_) return;
        if (streaming_) {
            converter_.append(word, pending_);
            if (pending_.size() >= kFlushSize) flush();
            return;
        }
        if (held_.empty() || held_.back().size() + word.size() >= kFlushSize) {
            held_.emplace_back().reserve(kFlushSize);
        }
        held_.back() += word;
        held_.back() += '\n';
    }

    void finish() {
        if (countOnly_) pending_ = std::to_string(count_) + '\n';
        for (std::string& block : held_) {
            for (std::size_t start = 0; start < block.size();) {
                const std::size_t end = block.find('\n', start);
                converter_.append(std::string_view(block).substr(start, end - start), pending_);
                start = end + 1;
                if (pending_.size() >= kFlushSize) flush();
            }
            std::string().swap(block);
        }
        flush();
        if (std::fflush(stdout) != 0) throw WriteError(errno);
    }

private:
    // A word of the list as a line of the terminal's text.
    class Converter {
    public:
        explicit Converter(ListEncoding encoding)
            : encoding_(encoding),
              passBytes_(encoding == ListEncoding::kUtf8 && TerminalIsUtf8()),
              byteTable_(encoding == ListEncoding::kWindows1251 && TerminalIsUtf8()) {
            for (unsigned b = 0; byteTable_ && b < 256; ++b) {
                const char byte = static_cast<char>(b);
                utf8Of_[b] = UnicodeToTerminal(DecodeEntry(std::string_view(&byte, 1), encoding));
            }
        }

        void append(std::string_view word, std::string& out) const {
            if (passBytes_) {
                out += word;  // already the terminal's bytes, invalid ones included
            } else if (byteTable_) {
                for (const char b : word) out += utf8Of_[static_cast<unsigned char>(b)];
            } else {
                out += UnicodeToTerminal(DecodeEntry(word, encoding_));
            }
            out += '\n';
        }

    private:
        ListEncoding encoding_;
        bool passBytes_;  // a UTF-8 list to a UTF-8 terminal
        bool byteTable_;  // a Windows-1251 list to a UTF-8 terminal: a byte at a time
        std::array<std::string, 256> utf8Of_;
    };

    void flush() {
        Write(pending_);
        pending_.clear();
    }

    bool countOnly_;
    bool streaming_;
    Converter converter_;
    std::size_t count_ = 0;
    std::string pending_;
    std::vector<std::string> held_;
};

// The search the options ask for; the installed lists stand in for the working directory's.
Search SearchFor(const Options& options, std::u32string typedWord) {
    Search search;
    search.languageIndex = options.language == "ru" ? 0 : 1;
    search.installedFolder = InstalledListsDir();
    search.encoding =
        options.encoding == "utf-8" ? ListEncoding::kUtf8 : ListEncoding::kWindows1251;
    search.typedWord = std::move(typedWord);
    search.coefficient = options.coefficient;
    if (options.listFile == "-") {
        search.list = ListChoice::kStandardInput;
    } else if (!options.listFile.empty()) {
        search.list = ListChoice::kNamedFile;
        search.fileName = options.listFile;
    } else if (options.allWords) {
        search.list = ListChoice::kAllWordsList;
    }
    return search;
}

int Run(const Options& options) {
    auto typed = TerminalToUnicode(options.word);
    if (!typed) {
        throw UsageError("WORD is not valid text in the terminal's character set (" +
                         TerminalCharacterSet() + ")");
    }
    const Search search = SearchFor(options, std::move(*typed));
    Output output(options.countOnly, search.encoding, search.list == ListChoice::kStandardInput);
    RunSearch(search, [&](std::string_view word) { output.add(word); });
    output.finish();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (!LoadDllsFromSystemFolderOnly()) {
        std::fputs("wordfind: cannot keep DLLs to the system folder\n", stderr);
        return 1;
    }
    SetUpTerminalText();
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
    app.add_option("-f,--list", options.listFile,
                   "search this word-list file instead; - reads the list from standard input")
        ->excludes(allWords);
    app.add_option("-e,--encoding", options.encoding,
                   "the list's encoding: windows-1251, or utf-8, where a letter is one "
                   "character whatever its bytes")
        ->check(CLI::IsMember({"windows-1251", "utf-8"}))
        ->capture_default_str();
    app.add_flag("--count", options.countOnly, "print only the number of words found");
    app.set_version_flag("--version", std::string("wordfind ") + WORDFINDER_VERSION);
    app.add_option("WORD", options.word, "the word whose letters may be used")->required();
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
    } catch (const UsageError& e) {
        Complain(e.what(), true);
        return 2;
    } catch (const std::exception& e) {
        Complain(e.what(), false);
        return 1;
    }
}
