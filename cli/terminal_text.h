// Text between the terminal and the letters of the lists: the command line, the character set
// and writing to the terminal, the part of wordfind that knows the platform.
#pragma once

#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Call once at the start. On POSIX the terminal's character set is the locale's, except that
// in the C or POSIX locale, whose character set is ASCII, text is read and written as UTF-8, as
// modern tools do. On Windows it is UTF-8 throughout: see WriteToTerminal.
void SetUpTerminalText();

// The terminal's character set, as the platform names it.
std::string TerminalCharacterSet();

// True when the terminal's character set is UTF-8.
bool TerminalIsUtf8();

// The program's arguments in the terminal's character set, argv[0] first. On Windows they are
// read as UTF-16 and converted, so that any letter arrives intact whatever the code page.
std::vector<std::string> TerminalArguments(int argc, char** argv);

// The characters of text, or nothing when it holds a byte sequence the character set cannot
// decode.
std::optional<std::u32string> TerminalToUnicode(std::string_view text);

// A character the character set cannot encode, and a letter that is no character, becomes '?'.
std::string UnicodeToTerminal(std::u32string_view text);

// Writes text to stdout or stderr; false, with errno set, when it cannot. A Windows console is
// written in UTF-16, so that it shows the letters whatever its code page; anywhere else (a file
// or a pipe) the bytes go unchanged, lines ending in LF as on Linux.
bool WriteToTerminal(std::FILE* stream, std::string_view text);

// True when standard output is a file on a disk, not a terminal, a pipe or a device.
bool OutputIsFile();

// The most bytes one write to a pipe puts in whole or not at all, even when a signal cuts it short.
std::size_t WholePipeWrite();
