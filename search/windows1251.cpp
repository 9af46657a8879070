// Windows-1251, byte by byte: a fixed table, since a code page does not change.
#include "search/windows1251.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace {

// The characters of bytes 0x80 to 0xFF. 0x98 is unassigned and stands for U+0098.
constexpr std::array<char32_t, 128> kUpperHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039,
    0x040A, 0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408,
    0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB,
    0x0458, 0x0405, 0x0455, 0x0457, 0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423,
    0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437, 0x0438, 0x0439, 0x043A, 0x043B,
    0x043C, 0x043D, 0x043E, 0x043F, 0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

// The upper half sorted by character, for the way back.
constexpr auto kByCharacter = [] {
    // Pairs of character and byte, sorted so that lower_bound can search them. The lambda runs at
    // compile time, which std::sort allows from C++20 on.
    std::array<std::pair<char32_t, unsigned char>, 128> table{};
    for (unsigned i = 0; i < 128; ++i)
        table[i] = {kUpperHalf[i], static_cast<unsigned char>(0x80 + i)};
    std::sort(table.begin(), table.end());
    return table;
}();

std::optional<char> ToWindows1251Byte(char32_t c) {
    // Characters below 0x80 are their own byte, so only the upper half needs the search.
    if (c < 0x80) return static_cast<char>(c);
    const auto found =
        std::lower_bound(kByCharacter.begin(), kByCharacter.end(), c,
                         [](const auto& entry, char32_t key) { return entry.first < key; });
    // lower_bound gives the first entry not below c; a different character there, or no entry at
    // all, means Windows-1251 has no byte for c.
    if (found == kByCharacter.end() || found->first != c) return std::nullopt;
    return static_cast<char>(found->second);
}

}  // namespace

std::string ToWindows1251(std::u32string_view text) {
    std::string bytes;
    // Every character makes exactly one byte, a missing one included.
    bytes.reserve(text.size());
    // A missing character is written as '?', so the way back cannot tell it from a real question
    // mark.
    for (const char32_t c : text) bytes.push_back(ToWindows1251Byte(c).value_or('?'));
    return bytes;
}

std::u32string FromWindows1251(std::string_view bytes) {
    std::u32string text;
    text.reserve(bytes.size());
    for (const char b : bytes) {
        const auto byte = static_cast<unsigned char>(b);
        // Bytes below 0x80 are their own character. The rest index the upper-half table at the
        // byte less 0x80, so byte 0xC0 reads entry 0x40.
        text.push_back(byte < 0x80 ? char32_t{byte} : kUpperHalf[byte - 0x80]);
    }
    return text;
}
