// A file in memory with given bytes, read as standard input: a fuzzer makes a new one for each
// input, too fresh for a list file, whose reader waits for the clock to tick past a change.
#pragma once

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

class MemoryFile {
public:
    MemoryFile(const std::uint8_t* data, std::size_t size)
        : fd_(memfd_create("list", MFD_CLOEXEC)) {
        if (fd_ < 0) throw std::runtime_error("memfd_create failed");
        for (std::size_t done = 0; done < size;) {
            const ssize_t n = write(fd_, data + done, size - done);
            if (n <= 0) throw std::runtime_error("write failed");
            done += static_cast<std::size_t>(n);
        }
    }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;
    ~MemoryFile() { close(fd_); }

    // Puts the file on standard input, read from its start.
    void onStandardInput() const {
        if (dup2(fd_, 0) != 0 || lseek(0, 0, SEEK_SET) != 0)
            throw std::runtime_error("dup2 failed");
    }

private:
    int fd_;
};
