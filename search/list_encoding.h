// The encodings of the word lists, and what a letter is in each.
#pragma once

#include <string>
#include <string_view>

// In Windows-1251 a letter is a byte. In UTF-8 it is a character, whatever its bytes; a byte
// that starts no valid character is a letter of its own, which no character equals.
enum class ListEncoding { kWindows1251, kUtf8 };

// The letters of a list entry as characters; a UTF-8 byte that starts none becomes
// 0x110000 + its value.
std::u32string DecodeEntry(std::string_view entry, ListEncoding encoding);

// The first letter of UTF-8 text, as DecodeEntry reads it, taken off the front of text, which
// must not be empty.
char32_t TakeUtf8Letter(std::string_view& text);

// Text in the list's encoding, as a search compares it with the entries. A character that
// Windows-1251 cannot hold becomes '?', as ToWindows1251 makes it.
std::string EncodeForList(std::u32string_view text, ListEncoding encoding);
