// Entries and typed words between the lists' bytes and characters.
#include "search/list_encoding.h"

#include "search/utf8.h"
#include "search/windows1251.h"

namespace {

// Lies above the last Unicode code point, 0x10FFFF, so a lone byte's letter never equals a real
// character.
constexpr char32_t kInvalidByteBase = 0x110000;

}  // namespace

char32_t TakeUtf8Letter(std::string_view& text) {
    char32_t c = 0;
    std::size_t used = DecodeUtf8(text, c);
    // DecodeUtf8 returns 0 when no valid character starts here; the byte then stands alone as one
    // letter, so each call takes at least one byte.
    if (used == 0) {
        c = kInvalidByteBase + static_cast<unsigned char>(text[0]);
        used = 1;
    }
    text.remove_prefix(used);
    return c;
}

std::u32string DecodeEntry(std::string_view entry, ListEncoding encoding) {
    if (encoding == ListEncoding::kWindows1251) return FromWindows1251(entry);
    std::u32string letters;
    letters.reserve(entry.size());
    while (!entry.empty()) letters.push_back(TakeUtf8Letter(entry));
    return letters;
}

std::string EncodeForList(std::u32string_view text, ListEncoding encoding) {
    if (encoding == ListEncoding::kWindows1251) return ToWindows1251(text);
    std::string bytes;
    // Two bytes per character is only a first size; longer encodings grow the string as needed.
    bytes.reserve(text.size() * 2);
    for (const char32_t c : text) bytes += EncodeUtf8(c);
    return bytes;
}
