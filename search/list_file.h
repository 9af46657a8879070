// A word-list file or stream opened for one search and read once from start to end: the one
// part of the search that knows the platform.
#pragma once

#include <array>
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

    const std::string& name() const { return name_; }

    // The size a file had when opened; nothing for a stream.
    std::optional<std::size_t> size() const;

    // Reads up to capacity bytes into buffer and returns how many; 0 once the text is all read.
    // A file is read up to the size it had when opened and no further, whatever a writer adds.
    // Raises std::runtime_error("Cannot read file ...") when reading fails or the file ends
    // early.
    std::size_t read(char* buffer, std::size_t capacity);

    // Raises std::runtime_error("Cannot read file ...") when a file is no longer as it was when
    // opened: a writer changed it, or its name now leads to another file. Then what was read may
    // mix two states, and the search must fail rather than report it. Nothing for a stream.
    void checkUnchanged() const;

private:
    // Every stamp the platform keeps that a change moves.
    using Fingerprint = std::array<std::uint64_t, 8>;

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
