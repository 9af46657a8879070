// The scan of one block, window stop after window stop.
#include "search/scanned_block.h"

#include "search/window_bits.h"

bool ScanBlock(const char* text, std::size_t end, const ByteSet& allowed, std::size_t maxLength,
               ScanState& state, std::vector<ScanStop>& stops) {
    while (state.scanned < end) {
        const ScanStop stop = ScanWindows(text, end, allowed, maxLength, state);
        if (!stop.found) break;
        stops.push_back(stop);
        if (stop.breaks != 0)
            state.begin = stop.windowStart + window_scan::PastHighest(stop.breaks);
        if (stop.nul) return true;
        // An entry that can no longer be passed on is given up.
        if (!state.clean || state.scanned - state.begin > maxLength) {
            state.clean = false;
            state.begin = state.scanned;
        }
    }
    return false;
}
