// The UTF-8 codec: the well-formed sequences of the Unicode standard, nothing looser.
#include "search/utf8.h"

std::size_t DecodeUtf8(std::string_view bytes, char32_t& out) {
    if (bytes.empty()) return 0;
    const auto lead = static_cast<unsigned char>(bytes[0]);
    if (lead < 0x80) {
        out = lead;
        return 1;
    }
    std::size_t length = 0;
    char32_t value = 0;
    char32_t smallest = 0;
    // The lead byte's top bits give the length, and the bits left in it start the value. A
    // continuation byte (10xxxxxx), or a lead of F8 or above, falls to the else.
    if ((lead & 0xE0) == 0xC0) {
        length = 2, value = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, value = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, value = lead & 0x07, smallest = 0x10000;
    } else {
        return 0;
    }
    if (bytes.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(bytes[i]);
        if ((next & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: C3 A9 gives 0x03 << 6 | 0x29, which is U+00E9.
        value = value << 6 | (next & 0x3F);
    }
    // A value below smallest is overlong, as C0 80 for U+0000 is; leads F5 to F7 pass the mask
    // above yet always reach past U+10FFFF.
    if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
    out = value;
    return length;
}

std::string EncodeUtf8(char32_t c) {
    if (c < 0x80) return {static_cast<char>(c)};
    // U+00E9 becomes 0xC0 | 0x03 and 0x80 | 0x29, the bytes C3 A9.
    if (c < 0x800) return {static_cast<char>(0xC0 | c >> 6), static_cast<char>(0x80 | (c & 0x3F))};
    if (c < 0x10000) {
        return {static_cast<char>(0xE0 | c >> 12), static_cast<char>(0x80 | (c >> 6 & 0x3F)),
                static_cast<char>(0x80 | (c & 0x3F))};
    }
    return {static_cast<char>(0xF0 | c >> 18), static_cast<char>(0x80 | (c >> 12 & 0x3F)),
            static_cast<char>(0x80 | (c >> 6 & 0x3F)), static_cast<char>(0x80 | (c & 0x3F))};
}
