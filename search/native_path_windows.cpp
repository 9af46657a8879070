// Paths on Windows: UTF-16, converted from and to the UTF-8 the search holds.
#include <windows.h>

#include <string>

#include "search/native_path.h"

std::filesystem::path NameToNativePath(const std::string& name) {
    if (name.empty()) return {};
    const int length = static_cast<int>(name.size());
    // Bytes that are no UTF-8 become U+FFFD: such a name cannot come from the UTF-16 command
    // line, and opening it then fails as for any other missing file.
    std::wstring wide(
        static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, name.data(), length, nullptr, 0)),
        L'\0');
    MultiByteToWideChar(CP_UTF8, 0, name.data(), length, wide.data(),
                        static_cast<int>(wide.size()));
    return wide;
}

std::string NativePathToName(const std::filesystem::path& path) {
    const std::wstring& wide = path.native();
    if (wide.empty()) return {};
    const int length = static_cast<int>(wide.size());
    std::string name(static_cast<std::size_t>(WideCharToMultiByte(CP_UTF8, 0, wide.data(), length,
                                                                  nullptr, 0, nullptr, nullptr)),
                     '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, name.data(), static_cast<int>(name.size()),
                        nullptr, nullptr);
    return name;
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
