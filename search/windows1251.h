// Conversion between Unicode text and Windows-1251, the byte encoding of the word lists and of
// every text the search sees. The window and wordfind both convert through here.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// A character that Windows-1251 cannot hold becomes '?'.
std::string ToWindows1251(std::u32string_view text);

// The same, or nothing when the text holds a character that Windows-1251 cannot hold.
std::optional<std::string> ToWindows1251Exactly(std::u32string_view text);

// Every byte maps to one character; 0x98, unassigned in Windows-1251, maps to U+0098 so that
// every byte survives the way back.
std::u32string FromWindows1251(std::string_view bytes);
