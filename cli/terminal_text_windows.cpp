// Terminal text on Windows: the command line is read as UTF-16 and held as UTF-8, and a console
// is written in UTF-16, so that neither depends on the console's code page.
#include <windows.h>
// After windows.h, which it needs:
#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <algorithm>
#include <cerrno>

#include "cli/terminal_text.h"
#include "search/utf16.h"
#include "search/utf8.h"

namespace {

// A console, as opposed to a file or a pipe that output is redirected to.
HANDLE ConsoleOf(std::FILE* stream) {
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
    DWORD mode = 0;
    return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) ? handle : nullptr;
}

}  // namespace

void SetUpTerminalText() {
    // Redirected output is the same bytes as on Linux: no CR added before each LF.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}

std::string TerminalCharacterSet() { return "UTF-8"; }

bool TerminalIsUtf8() { return true; }

std::vector<std::string> TerminalArguments(int argc, char** argv) {
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide == nullptr) return {argv, argv + argc};
    std::vector<std::string> arguments;
    for (int i = 0; i < count; ++i) {
        const std::wstring_view argument(wide[i]);
        arguments.push_back(Utf16ToUtf8(std::u16string(argument.begin(), argument.end())));
    }
    LocalFree(wide);
    return arguments;
}

std::optional<std::u32string> TerminalToUnicode(std::string_view text) {
    std::u32string decoded;
    while (!text.empty()) {
        char32_t c = 0;
        const std::size_t length = DecodeUtf8(text, c);
        if (length == 0) return std::nullopt;
        decoded.push_back(c);
        text.remove_prefix(length);
    }
    return decoded;
}

std::string UnicodeToTerminal(std::u32string_view text) {
    std::string encoded;
    encoded.reserve(text.size() * 2);
    for (const char32_t c : text) {
        const bool character = c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
        encoded += character ? EncodeUtf8(c) : "?";
    }
    return encoded;
}

bool WriteToTerminal(std::FILE* stream, std::string_view text) {
    const HANDLE console = ConsoleOf(stream);
    if (console == nullptr) return std::fwrite(text.data(), 1, text.size(), stream) == text.size();
    std::fflush(stream);
    const std::u16string utf16 = Utf8ToUtf16(text);
    const std::wstring wide(utf16.begin(), utf16.end());
    // A console takes a limited amount at a time.
    for (std::size_t done = 0; done < wide.size();) {
        DWORD written = 0;
        auto chunk = static_cast<DWORD>(std::min<std::size_t>(wide.size() - done, 8192));
        if (chunk > 1 && IS_HIGH_SURROGATE(wide[done + chunk - 1])) --chunk;  // pairs stay whole
        if (!WriteConsoleW(console, wide.data() + done, chunk, &written, nullptr) || written == 0) {
            errno = EIO;
            return false;
        }
        done += written;
    }
    return true;
}

bool OutputIsFile() { return GetFileType(GetStdHandle(STD_OUTPUT_HANDLE)) == FILE_TYPE_DISK; }

// Windows promises no such size; pieces as small as Linux's keep what a cancelled write may cut
// as small.
std::size_t WholePipeWrite() { return 4096; }
