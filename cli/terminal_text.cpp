// Decodes and encodes with the C library's multibyte functions, which follow the locale set by
// setlocale(LC_ALL, ""); wchar_t holds Unicode on the systems we build for.
#include "terminal_text.h"

#include <climits>
#include <cwchar>

#include "windows1251.h"

static_assert(sizeof(wchar_t) == 4, "wchar_t must hold a Unicode code point");

std::string TerminalToWindows1251(std::string_view text) {
    std::u32string decoded;
    decoded.reserve(text.size());
    std::mbstate_t state{};
    for (std::size_t i = 0; i < text.size();) {
        wchar_t c = 0;
        const std::size_t used = std::mbrtowc(&c, text.data() + i, text.size() - i, &state);
        if (used == static_cast<std::size_t>(-1) || used == static_cast<std::size_t>(-2)) {
            decoded.push_back(U'?');
            state = {};
            ++i;
            continue;
        }
        decoded.push_back(static_cast<char32_t>(c));
        i += used == 0 ? 1 : used;  // 0: an embedded NUL
    }
    return ToWindows1251(decoded);
}

std::string Windows1251ToTerminal(std::string_view bytes) {
    std::string encoded;
    encoded.reserve(bytes.size() * 2);
    std::mbstate_t state{};
    char buffer[MB_LEN_MAX];
    for (const char32_t c : FromWindows1251(bytes)) {
        const std::size_t length = std::wcrtomb(buffer, static_cast<wchar_t>(c), &state);
        if (length == static_cast<std::size_t>(-1)) {
            encoded.push_back('?');
            state = {};
        } else {
            encoded.append(buffer, length);
        }
    }
    return encoded;
}
