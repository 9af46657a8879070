// A block of a word list with the windows of it that end clean entries: what the reader's scan
// hands the search, in file order.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "search/byte_set.h"
#include "search/window_scan.h"

struct ScannedBlock {
    const char* text = nullptr;
    std::vector<ScanStop> stops;  // positions relative to text
    // A clean entry that ends past the block's windows, passed on after them: one that runs on
    // into the next block, or the last of a file that ends without a break.
    std::string_view extraEntry;
    bool last = false;    // the text ends here: at the end of the file or at a NUL
    bool failed = false;  // a read failed here
};

// Hands out a list's blocks in file order. Each block stays valid until the next call, which
// must not come after a block marked last.
class BlockSource {
public:
    virtual ~BlockSource() = default;
    virtual const ScannedBlock& next() = 0;
};

// Scans text from state.scanned to end, appending the windows with clean ends to stops, and
// leaves state past them. True when the text ends at a NUL; the text needs a window's room
// past end.
bool ScanBlock(const char* text, std::size_t end, const ByteSet& allowed, std::size_t maxLength,
               ScanState& state, std::vector<ScanStop>& stops);
