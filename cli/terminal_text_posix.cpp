// Terminal text on POSIX: the C library's multibyte functions, which follow the locale set by
// setlocale(LC_ALL, ""); wchar_t holds Unicode on the systems we build for.
#include <langinfo.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <clocale>
#include <cstring>
#include <cwchar>

#include "cli/terminal_text.h"

static_assert(sizeof(wchar_t) == 4, "wchar_t must hold a Unicode code point");

void SetUpTerminalText() {
    std::setlocale(LC_ALL, "");
    // In the C or POSIX locale the codeset is reported under this ASCII name, and only the
    // character type is switched to UTF-8, so messages and other categories keep the user's
    // locale.
    if (std::strcmp(nl_langinfo(CODESET), "ANSI_X3.4-1968") == 0) {
        std::setlocale(LC_CTYPE, "C.UTF-8");
    }
}

std::string TerminalCharacterSet() { return nl_langinfo(CODESET); }

bool TerminalIsUtf8() { return std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0; }

std::vector<std::string> TerminalArguments(int argc, char** argv) { return {argv, argv + argc}; }

std::optional<std::u32string> TerminalToUnicode(std::string_view text) {
    std::u32string decoded;
    decoded.reserve(text.size());
    std::mbstate_t state{};
    for (std::size_t i = 0; i < text.size();) {
        wchar_t c = 0;
        const std::size_t used = std::mbrtowc(&c, text.data() + i, text.size() - i, &state);
        // -2 means the text ends inside a multibyte sequence, so a truncated last letter fails the
        // whole text just as an invalid byte does.
        if (used == static_cast<std::size_t>(-1) || used == static_cast<std::size_t>(-2)) {
            return std::nullopt;
        }
        decoded.push_back(static_cast<char32_t>(c));
        // mbrtowc reports a NUL as 0 bytes used; stepping one byte keeps the loop moving.
        i += used == 0 ? 1 : used;  // 0: an embedded NUL
    }
    return decoded;
}

std::string UnicodeToTerminal(std::u32string_view text) {
    std::string encoded;
    encoded.reserve(text.size() * 2);
    std::mbstate_t state{};
    char buffer[MB_LEN_MAX];
    for (const char32_t c : text) {
        // A value above U+10FFFF is no character, so it takes the same path as one wcrtomb cannot
        // encode: '?' and a fresh state.
        const std::size_t length = c > 0x10FFFF
                                       ? static_cast<std::size_t>(-1)
                                       : std::wcrtomb(buffer, static_cast<wchar_t>(c), &state);
        if (length == static_cast<std::size_t>(-1)) {
            encoded.push_back('?');
            state = {};
        } else {
            encoded.append(buffer, length);
        }
    }
    return encoded;
}

bool WriteToTerminal(std::FILE* stream, std::string_view text) {
    return std::fwrite(text.data(), 1, text.size(), stream) == text.size();
}

bool OutputIsFile() {
    struct stat status {};
    // A failed fstat counts as not a file, so output gets the pipe's timely, whole-line pieces.
    return fstat(STDOUT_FILENO, &status) == 0 && S_ISREG(status.st_mode);
}

// POSIX makes pipe writes of at most PIPE_BUF bytes atomic.
std::size_t WholePipeWrite() { return PIPE_BUF; }
