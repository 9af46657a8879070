// A word-list file or stream opened for one search and read once from start to end. Opening,
// reading and watching a file are the platform's (list_file_*.cpp); naming one is
// native_path.h's.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

class ListFile {
public:
    // Opens the file named exactly as given (relative names against the working directory) for
    // reading only; while it is open, others may read it but not write it, as far as the
    // platform lets a reader say so. Raises EFOpenError when it is missing, unreadable, held by
    // a writer, or not a regular file (a FIFO or a device would hang the search or never end).
    static ListFile Open(const std::string& name);

    // Standard input, read as it comes, in binary: a pipe, a terminal or a redirected file.
    // It has no size and no whole-file rule.
    static ListFile StandardInput();

    ListFile(ListFile&& other) noexcept;
    ListFile& operator=(ListFile&& other) noexcept;
    ~ListFile();

    // The size a file had when opened; nothing for a stream.
    std::optional<std::size_t> size() const;

    // Reads up to capacity bytes into buffer and returns how many; 0 once the text is all read.
    // A file is read up to the size it had when opened and no further, whatever a writer adds.
    // Nothing when a signal (POSIX) or a cancel from another thread (Windows) cut a wait short
    // before any byte came: the caller decides whether to read again. Raises
    // std::runtime_error("Cannot read file ...") when reading fails or the file ends early.
    std::optional<std::size_t> read(char* buffer, std::size_t capacity);

    // Raises std::runtime_error("Cannot read file ...") when a file is no longer as it was when
    // opened: a writer changed it, or its name now leads to another file. Then what was read may
    // mix two states, and the search must fail rather than report it. Nothing for a stream.
    void checkUnchanged() const;

    // What the platform's code reads of a file to see it change. Which file it is: its file
    // system's number (device or volume) and its own number there (inode or file index).
    struct Identity {
        std::uint64_t volume = 0;
        std::uint64_t file = 0;
        bool operator==(const Identity&) const = default;
    };

    // What a writer's change moves, stamps in the platform's own units, and which file it is.
    struct Fingerprint {
        std::uint64_t size = 0;
        std::uint64_t modified = 0;       // last write
        std::uint64_t statusChanged = 0;  // last change of contents or attributes
        Identity identity;
        bool operator==(const Fingerprint&) const = default;
    };

private:
    // -1 is no handle on either platform: no file descriptor, and INVALID_HANDLE_VALUE.
    static constexpr std::intptr_t kNoHandle = -1;

    ListFile(std::intptr_t handle, std::string name, std::optional<Fingerprint> opened);
    static void Close(std::intptr_t handle);  // the platform's
    [[noreturn]] void failRead() const;

    std::intptr_t handle_;
    std::string name_;
    std::optional<Fingerprint> opened_;  // a regular file's, when opened
    std::uint64_t unread_ = 0;           // of a regular file's size at open
};
