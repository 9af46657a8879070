// Text between the terminal's character set (the locale's) and the lists' Windows-1251 bytes.
#pragma once

#include <string>
#include <string_view>

// A byte sequence the locale cannot decode, or a character Windows-1251 lacks, becomes '?'.
std::string TerminalToWindows1251(std::string_view text);

// A character the locale cannot encode becomes '?'.
std::string Windows1251ToTerminal(std::string_view bytes);
