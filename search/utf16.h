// UTF-16, the text of the Windows API, to and from the UTF-8 the programs hold: file names, the
// command line and the console all convert here.
#pragma once

#include <string>
#include <string_view>

// Each byte that starts no UTF-8 character becomes U+FFFD.
std::u16string Utf8ToUtf16(std::string_view text);

// A surrogate without its partner becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);
