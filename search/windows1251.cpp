// The byte-to-character table is asked of iconv once, so no code page is typed in by hand.
#include "search/windows1251.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <utility>

namespace {

struct CodePage {
    std::array<char32_t, 256> toUnicode{};
    // The upper half sorted by character, for the way back.
    std::array<std::pair<char32_t, unsigned char>, 128> fromUnicode{};
};

char32_t DecodeWithIconv(iconv_t converter, unsigned char byte) {
    char in = static_cast<char>(byte);
    unsigned char out[4] = {};
    char* inPtr = &in;
    char* outPtr = reinterpret_cast<char*>(out);
    std::size_t inLeft = 1;
    std::size_t outLeft = sizeof out;
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
    if (iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1)) {
        return byte;  // unassigned: keep the byte's own value
    }
    return static_cast<char32_t>(out[0] | out[1] << 8 | out[2] << 16 | out[3] << 24);
}

CodePage BuildCodePage() {
    CodePage page;
    for (unsigned byte = 0; byte < 128; ++byte) page.toUnicode[byte] = byte;
    const iconv_t converter = iconv_open("UTF-32LE", "CP1251");
    for (unsigned byte = 128; byte < 256; ++byte) {
        const auto b = static_cast<unsigned char>(byte);
        page.toUnicode[byte] =
            converter == reinterpret_cast<iconv_t>(-1) ? byte : DecodeWithIconv(converter, b);
        page.fromUnicode[byte - 128] = {page.toUnicode[byte], b};
    }
    if (converter != reinterpret_cast<iconv_t>(-1)) iconv_close(converter);
    std::sort(page.fromUnicode.begin(), page.fromUnicode.end());
    return page;
}

const CodePage& Windows1251() {
    static const CodePage page = BuildCodePage();
    return page;
}

// The byte for one character, or nothing. The table is built on the first character outside
// ASCII, so plain ASCII never loads iconv.
std::optional<char> ToWindows1251Byte(char32_t c) {
    if (c < 128) return static_cast<char>(c);
    const auto& table = Windows1251().fromUnicode;
    const auto found =
        std::lower_bound(table.begin(), table.end(), c,
                         [](const auto& entry, char32_t key) { return entry.first < key; });
    if (found == table.end() || found->first != c) return std::nullopt;
    return static_cast<char>(found->second);
}

}  // namespace

std::optional<std::string> ToWindows1251Exactly(std::u32string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (const char32_t c : text) {
        const auto byte = ToWindows1251Byte(c);
        if (!byte) return std::nullopt;
        bytes.push_back(*byte);
    }
    return bytes;
}

std::string ToWindows1251(std::u32string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (const char32_t c : text) bytes.push_back(ToWindows1251Byte(c).value_or('?'));
    return bytes;
}

std::u32string FromWindows1251(std::string_view bytes) {
    std::u32string text;
    text.reserve(bytes.size());
    for (const char b : bytes) {
        const auto byte = static_cast<unsigned char>(b);
        text.push_back(byte < 128 ? char32_t{byte} : Windows1251().toUnicode[byte]);
    }
    return text;
}
