// The word-list reader's inner loop: finds, 64 bytes at a time, the entries of a list's text
// that a filter lets through, in vector instructions where the processor has them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "search/entry_filter.h"
#include "search/vector_level.h"

// An entry found: where it starts in the text, and its length.
struct EntrySpan {
    std::size_t start;
    std::size_t length;
};

// Where a scan stands between calls, and between blocks of the text.
struct ScanState {
    std::size_t scanned = 0;  // end of the text looked at so far
    std::size_t begin = 0;    // start of the entry that runs on past scanned
    bool clean = true;        // that entry holds only allowed bytes so far, and is not too long
    bool ended = false;       // a NUL was met: the text ends there
};

class EntryScanner {
public:
    // A window adds at most this many entries, so a scan stops once fewer are left free.
    static constexpr std::size_t kWindowSize = 64;

    // The scan uses level's instructions at most; the filter, too, can send it to a lower level
    // (see entry_scan.cpp).
    explicit EntryScanner(const EntryFilter& filter, VectorLevel level = BestVectorLevel());
    ~EntryScanner();

    // Scans text from state.scanned towards end, writing the entries that end there and pass the
    // filter to found, and returns how many. Stops at end, at a NUL, or when found has fewer
    // than kWindowSize places left. The text needs kWindowSize readable bytes past end, and the
    // byte before it must be the byte before it in the list (or a NUL at the list's start), so
    // that an LF at its start pairs with a CR before it.
    std::size_t scan(const char* text, std::size_t end, ScanState& state, EntrySpan* found,
                     std::size_t room) const;

    struct Tables;

private:
    std::unique_ptr<const Tables> tables_;
};
