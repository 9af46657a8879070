// What list files share on every platform: ownership of the handle, the size and the error.
#include "search/list_file.h"

#include <stdexcept>
#include <utility>

ListFile::ListFile(std::intptr_t handle, std::string name, std::optional<Fingerprint> opened)
    : handle_(handle), name_(std::move(name)), opened_(opened) {}

// The handle moves and other is left with kNoHandle, so only this object closes it; opened_ and
// unread_ are copied unchanged.
ListFile::ListFile(ListFile&& other) noexcept
    : handle_(std::exchange(other.handle_, kNoHandle)),
      name_(std::move(other.name_)),
      opened_(other.opened_),
      unread_(other.unread_) {}

ListFile& ListFile::operator=(ListFile&& other) noexcept {
    if (this != &other) {
        // The handle held until now is closed first, or it would stay open once another's is taken
        // over.
        if (handle_ != kNoHandle) Close(handle_);
        handle_ = std::exchange(other.handle_, kNoHandle);
        name_ = std::move(other.name_);
        opened_ = other.opened_;
        unread_ = other.unread_;
    }
    return *this;
}

ListFile::~ListFile() {
    if (handle_ != kNoHandle) Close(handle_);
}

std::optional<std::size_t> ListFile::size() const {
    if (!opened_) return std::nullopt;
    // The size is the fingerprint's from open, so it stays fixed while the file is read; a stream
    // has no fingerprint and gets nothing.
    return static_cast<std::size_t>(opened_->size);
}

void ListFile::failRead() const { throw std::runtime_error("Cannot read file " + name_); }
