// List files on Windows.
#include <windows.h>

#include <algorithm>

#include "search/ef_open_error.h"
#include "search/list_file.h"
#include "search/native_path.h"

namespace {

HANDLE HandleOf(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }

std::uint64_t Join(DWORD high, DWORD low) { return static_cast<std::uint64_t>(high) << 32 | low; }

std::uint64_t TimeOf(const FILETIME& time) { return Join(time.dwHighDateTime, time.dwLowDateTime); }

ListFile::Identity IdentityOf(const BY_HANDLE_FILE_INFORMATION& info) {
    return {.volume = info.dwVolumeSerialNumber,
            .file = Join(info.nFileIndexHigh, info.nFileIndexLow)};
}

// Size, last-write and change times, and which file it is. NTFS keeps its stamps in 100 ns
// units but sets them lazily, at the latest when a writer's handle closes. Unlike on Linux, no
// wait for the clock is needed: the share mode keeps every writer out while the list is open,
// and a writer from before had to close its handle for the open to succeed, so its stamps are
// set. The fingerprint is a second guard, for file systems that do not keep share modes.
bool FingerprintOf(HANDLE handle, ListFile::Fingerprint& fingerprint) {
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(handle, &info)) return false;
    FILE_BASIC_INFO basic{};
    // The change time is not kept by every file system; then it stays 0.
    GetFileInformationByHandleEx(handle, FileBasicInfo, &basic, sizeof basic);
    fingerprint = {.size = Join(info.nFileSizeHigh, info.nFileSizeLow),
                   .modified = TimeOf(info.ftLastWriteTime),
                   .statusChanged = static_cast<std::uint64_t>(basic.ChangeTime.QuadPart),
                   .identity = IdentityOf(info)};
    return true;
}

}  // namespace

ListFile ListFile::Open(const std::string& name) {
    // FILE_SHARE_READ alone is share-deny-write: others may read the list while it is open, but
    // not write, rename or delete it, and a list another program holds open for writing cannot
    // be opened. A folder cannot be opened this way at all.
    const HANDLE handle =
        CreateFileW(NameToNativePath(name).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    ListFile file(reinterpret_cast<std::intptr_t>(handle), name, std::nullopt);
    // Only a disk file is a list: a console (CON), NUL, a serial port (COM1) or a pipe could
    // wait for input that never comes, or never end.
    Fingerprint fingerprint{};
    if (handle == INVALID_HANDLE_VALUE || GetFileType(handle) != FILE_TYPE_DISK ||
        !FingerprintOf(handle, fingerprint)) {
        throw EFOpenError(name);
    }
    file.opened_ = fingerprint;
    file.unread_ = fingerprint.size;
    return file;
}

ListFile ListFile::StandardInput() {
    // A handle of its own, closed with the list, so that standard input stays open. ReadFile
    // reads bytes as they are: binary, whatever the C library's mode for stdin.
    HANDLE copy = INVALID_HANDLE_VALUE;
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    if (input == nullptr || input == INVALID_HANDLE_VALUE ||
        !DuplicateHandle(GetCurrentProcess(), input, GetCurrentProcess(), &copy, 0, FALSE,
                         DUPLICATE_SAME_ACCESS)) {
        copy = INVALID_HANDLE_VALUE;
    }
    return ListFile(reinterpret_cast<std::intptr_t>(copy), "(standard input)", std::nullopt);
}

void ListFile::Close(std::intptr_t handle) { CloseHandle(HandleOf(handle)); }

std::optional<std::size_t> ListFile::read(char* buffer, std::size_t capacity) {
    if (opened_) capacity = static_cast<std::size_t>(std::min<std::uint64_t>(capacity, unread_));
    if (capacity == 0) return 0;
    DWORD n = 0;
    const DWORD asked = static_cast<DWORD>(std::min<std::size_t>(capacity, 1u << 30));
    if (!ReadFile(HandleOf(handle_), buffer, asked, &n, nullptr)) {
        // CancelSynchronousIo from the Ctrl+C handler's thread: the wait is cut short.
        if (GetLastError() == ERROR_OPERATION_ABORTED) return std::nullopt;
        // The writing end of a pipe closed: the end of standard input, not an error.
        if (opened_ || GetLastError() != ERROR_BROKEN_PIPE) failRead();
        n = 0;
    }
    // A file that ends before its size at open was cut short.
    if (n == 0 && opened_) failRead();
    unread_ -= std::min<std::uint64_t>(unread_, n);
    return n;
}

void ListFile::checkUnchanged() const {
    if (!opened_) return;
    Fingerprint now{};
    if (!FingerprintOf(HandleOf(handle_), now) || now != *opened_) failRead();
    // The name still leads to this file. Asking only for its attributes opens it alongside the
    // list whatever their share modes.
    const HANDLE named = CreateFileW(NameToNativePath(name_).c_str(), FILE_READ_ATTRIBUTES,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                     nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    BY_HANDLE_FILE_INFORMATION info{};
    const bool same = named != INVALID_HANDLE_VALUE && GetFileInformationByHandle(named, &info) &&
                      IdentityOf(info) == now.identity;
    if (named != INVALID_HANDLE_VALUE) CloseHandle(named);
    if (!same) failRead();
}
