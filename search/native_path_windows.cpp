// Paths on Windows: UTF-16, converted from and to the UTF-8 the search holds.
#include <windows.h>

#include <string>

#include "search/native_path.h"
#include "search/utf16.h"

// Bytes that are no UTF-8 become U+FFFD: such a name cannot come from the UTF-16 command line,
// and opening it then fails as for any other missing file.
std::filesystem::path NameToNativePath(const std::string& name) {
    const std::u16string wide = Utf8ToUtf16(name);
    return std::wstring(wide.begin(), wide.end());
}

std::string NativePathToName(const std::filesystem::path& path) {
    const std::wstring& wide = path.native();
    return Utf16ToUtf8(std::u16string(wide.begin(), wide.end()));
}

std::filesystem::path RunningProgramPath() {
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0) return {};
        if (length < buffer.size()) {
            buffer.resize(length);
            return buffer;
        }
        buffer.resize(buffer.size() * 2);  // cut short: a long path
    }
}
