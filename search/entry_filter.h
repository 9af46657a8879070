// Which entries of a word list a reader passes on: those made only of allowed bytes and no
// longer than maxLength. A search rejects most entries here, where it costs least.
#pragma once

#include <cstddef>
#include <cstdint>

#include "search/byte_set.h"

struct EntryFilter {
    ByteSet allowed = ByteSet::All();
    std::size_t maxLength = SIZE_MAX;
};
