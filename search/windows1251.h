// Conversion between Unicode text and Windows-1251, the encoding of the shipped word lists and
// of the words the window shows. The window's text and a typed word searched in a Windows-1251
// list both convert through here, so both programs make the same '?' of a missing character.
#pragma once

#include <string>
#include <string_view>

// A character that Windows-1251 cannot hold becomes '?'.
std::string ToWindows1251(std::u32string_view text);

// Every byte maps to one character; 0x98, unassigned in Windows-1251, maps to U+0098 so that
// every byte survives the way back.
std::u32string FromWindows1251(std::string_view bytes);
