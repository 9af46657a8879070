// UTF-8, one character at a time, for the lists and typed words that use it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Decodes the character at the start of bytes into out and returns its length; 0 when the
// bytes start none: a stray continuation byte, a truncated or overlong sequence, a surrogate or
// a value past U+10FFFF.
std::size_t DecodeUtf8(std::string_view bytes, char32_t& out);

// The bytes of one character, which must be a valid one.
std::string EncodeUtf8(char32_t c);
