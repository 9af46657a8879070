// A set of byte values, asked about one byte at a time.
#pragma once

#include <array>
#include <cstddef>

class ByteSet {
public:
    static ByteSet All() {
        ByteSet set;
        for (unsigned b = 0; b < 256; ++b) set.add(static_cast<unsigned char>(b));
        return set;
    }

    void add(unsigned char b) {
        size_ += !in_[b];
        in_[b] = true;
    }

    bool contains(unsigned char b) const { return in_[b]; }
    bool isAll() const { return size_ == 256; }

private:
    std::array<bool, 256> in_{};
    std::size_t size_ = 0;
};
