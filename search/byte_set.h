// A set of byte values, asked about one byte at a time in hot loops. It also keeps two forms for
// vector code: its first members each repeated 16 times, and nibble classes, where byte b is in
// the set exactly when lowNibbleClasses[b & 15] & highNibbleClasses[b >> 4] is not 0 (possible
// while the members have at most 8 distinct high nibbles).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

class ByteSet {
public:
    static constexpr std::size_t kListedMembers = 16;
    using NibbleTable = std::array<std::uint8_t, 16>;

    static ByteSet All() {
        ByteSet set;
        for (unsigned b = 0; b < 256; ++b) set.add(static_cast<unsigned char>(b));
        return set;
    }

    void add(unsigned char b) {
        if (in_[b]) return;
        in_[b] = 1;
        if (size_ < kListedMembers) memberRows_[size_].fill(b);
        ++size_;
        // Each high nibble met gets a class bit of its own; a byte is in the set when its low
        // nibble's classes hold its high nibble's bit.
        auto& classBit = highNibbleClasses_[b >> 4];
        if (classBit == 0) {
            if (classBits_ == 8) {
                nibbleClassesExact_ = false;
                return;
            }
            classBit = static_cast<std::uint8_t>(1u << classBits_++);
        }
        lowNibbleClasses_[b & 15] |= classBit;
    }

    bool contains(unsigned char b) const { return in_[b] != 0; }
    std::size_t size() const { return size_; }
    bool isAll() const { return size_ == 256; }

    // The i-th member added, 16 times over (a row for a 16-byte compare), for i below
    // min(size(), kListedMembers).
    const unsigned char* memberRow(std::size_t i) const { return memberRows_[i].data(); }

    bool nibbleClassesExact() const { return nibbleClassesExact_; }
    const NibbleTable& lowNibbleClasses() const { return lowNibbleClasses_; }
    const NibbleTable& highNibbleClasses() const { return highNibbleClasses_; }

private:
    std::array<std::uint8_t, 256> in_{};
    std::size_t size_ = 0;
    alignas(16) std::array<std::array<unsigned char, 16>, kListedMembers> memberRows_{};
    alignas(16) NibbleTable lowNibbleClasses_{};
    alignas(16) NibbleTable highNibbleClasses_{};
    unsigned classBits_ = 0;  // class bits given out, one per high nibble met
    bool nibbleClassesExact_ = true;
};
