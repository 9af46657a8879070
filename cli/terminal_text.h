// Text between the terminal's character set (the locale's) and the letters of the lists.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// In the C or POSIX locale, whose character set is ASCII, text is read and written as UTF-8, as
// modern tools do; any other locale is followed as it is. Call once after setlocale.
void PreferUtf8OverAscii();

// True when the terminal's character set is UTF-8.
bool TerminalIsUtf8();

// The characters of text, or nothing when it holds a byte sequence the locale cannot decode.
std::optional<std::u32string> TerminalToUnicode(std::string_view text);

// A character the locale cannot encode, and a letter that is no character, becomes '?'.
std::string UnicodeToTerminal(std::u32string_view text);
