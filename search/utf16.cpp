// UTF-16 through the UTF-8 codec: characters past U+FFFF take a surrogate pair.
#include "search/utf16.h"

#include "search/utf8.h"

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsHighSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

}  // namespace

std::u16string Utf8ToUtf16(std::string_view text) {
    std::u16string wide;
    // This is never too little, since no UTF-8 sequence yields more code units than it has bytes.
    wide.reserve(text.size());
    while (!text.empty()) {
        char32_t c = 0;
        std::size_t used = DecodeUtf8(text, c);
        // A bad byte is dropped alone, so decoding picks up again at the very next byte.
        if (used == 0) {
            c = kReplacement;
            used = 1;
        }
        text.remove_prefix(used);
        if (c < 0x10000) {
            wide.push_back(static_cast<char16_t>(c));
        } else {
            // U+1F600 less 0x10000 is 0xF600: its top ten bits, 0x3D, give 0xD83D, and its low ten
            // bits, 0x200, give 0xDE00.
            wide.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
            wide.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
        }
    }
    return wide;
}

std::string Utf16ToUtf8(std::u16string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            // Reverses the split, turning 0xD83D 0xDE00 back into U+1F600; ++i consumes the low
            // half.
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        } else if (IsHighSurrogate(c) || IsLowSurrogate(c)) {
            c = kReplacement;
        }
        bytes += EncodeUtf8(c);
    }
    return bytes;
}
