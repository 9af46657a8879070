// Which entries of a word list a reader passes on: those made only of allowed bytes and no
// longer than maxLength. A search rejects most entries here, where it costs least.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "search/byte_set.h"

struct EntryFilter {
    ByteSet allowed = ByteSet::All();
    std::size_t maxLength = SIZE_MAX;

    // Whether a reader passes on this one entry.
    bool passes(std::string_view entry) const {
        return entry.size() <= maxLength && std::ranges::all_of(entry, [this](char c) {
                   return allowed.contains(static_cast<unsigned char>(c));
               });
    }
};
