// The entry scan in four versions: AVX-512, AVX2 and SSE2 where the processor has them, plain
// C++ everywhere. ScanWith is one template instantiated for each, with that version's way of
// classifying a window's bytes, so that the whole loop is compiled for its instructions and runs
// without calls. The version is chosen when a list is opened: that of the level the scanner is
// given, the processor's best unless a test asks for another, or a lower one where the filter
// asks it (the AVX versions look bytes up in nibble tables, which cannot hold a set whose
// members have more than 8 distinct high nibbles; SSE2 compares member by member, up to 16).
#include "search/entry_scan.h"

#include <algorithm>
#include <array>
#include <bit>

#if defined(__x86_64__)
#include <immintrin.h>
#define WORDFINDER_X86 1
#endif

namespace {

constexpr std::size_t kWindowSize = EntryScanner::kWindowSize;

// Bit i of each mask describes byte i of a window.
struct WindowBits {
    std::uint64_t breaks = 0;     // CR and LF
    std::uint64_t pairedLfs = 0;  // LFs right after a CR: the byte before the window counts
    std::uint64_t nuls = 0;
    std::uint64_t foreign = 0;  // not allowed by the filter (break bytes may be either)
};

std::uint64_t LowBits(std::size_t count) {
    return count >= kWindowSize ? ~std::uint64_t{0} : (std::uint64_t{1} << count) - 1;
}

// Position just past the highest set bit.
std::size_t PastHighest(std::uint64_t bits) {
    return kWindowSize - static_cast<std::size_t>(std::countl_zero(bits));
}

// Scans from state.scanned to end a window at a time, with classify(p) giving the bits of the
// 64 bytes at p.
//
// In a window, let M mark the breaks and the foreign bytes. Adding 1 to ~M just after each
// break, and at the window's start when the entry running in is clean so far, makes a carry
// run up through the entry's allowed bytes (the 1s of ~M) to the next position in M. Where
// that position is a break, the carry lands there, and the entry between the two is clean.
// Where it is a foreign byte, the carry stops short of the break. For the window AB\r\nC#D\nE,
// with # foreign and the entry running in clean (bit 0 is the window's first byte, on the left):
//
//     window        A B \r \n C # D \n E . . .
//     breaks        0 0 1  1  0 0 0 1  0 0 0 0
//     foreign       0 0 0  0  0 1 0 0  0 0 0 0
//     ~M            1 1 0  0  1 0 1 0  1 1 1 1
//     breaks << 1   0 0 0  1  1 0 0 0  1 0 0 0
//     reached       0 0 1  1  0 1 1 0  0 0 0 0   = ~M + (breaks << 1) + clean, carry out 1
//     cleanEnds     0 0 1  0  0 0 0 0  0 0 0 0   = reached & breaks & ~(LF of a CR LF)
//
// AB is clean; the LF of the CR LF pair ends no entry; C#D is not clean; the carry out of the
// top says that the entry E running on is clean so far. When the window's last byte is a
// break, no carry comes out, yet the next entry starts with the next window and is clean so
// far: so a break in the top bit counts as a carry out too. The carry out does not wait for the
// entry running in: ~M + (breaks << 1) is all ones only when M is empty, so the 1 added for it
// carries out exactly when the window is all allowed bytes. Windows then overlap in the
// processor, one no longer waiting for the last.
//
// An entry grows too long for the filter only across windows; it is dropped when it ends, and
// not carried into the next block.
template <class Classify>
[[gnu::always_inline]] inline std::size_t ScanWith(const char* text, std::size_t end,
                                                   std::size_t maxLength, ScanState& state,
                                                   EntrySpan* found, std::size_t room,
                                                   const Classify& classify) {
    std::size_t scanned = state.scanned;
    std::size_t begin = state.begin;
    std::uint64_t clean = state.clean;
    std::size_t count = 0;
    // The clean entries that end in the window at scanned, and whether found is then too full
    // to take another window's.
    const auto pass = [&](std::uint64_t cleanEnds, std::uint64_t breaks, std::uint64_t nuls) {
        do {
            const auto bit = static_cast<std::size_t>(std::countr_zero(cleanEnds));
            cleanEnds &= cleanEnds - 1;
            const std::uint64_t breaksBefore = breaks & LowBits(bit);
            const std::size_t start = breaksBefore ? scanned + PastHighest(breaksBefore) : begin;
            const std::size_t at = scanned + bit;
            // The part of a line before a NUL is the last entry; a NUL starting a line adds none.
            if (at == start && (nuls >> bit & 1) != 0) continue;
            if (at - start <= maxLength) found[count++] = {start, at - start};
        } while (cleanEnds != 0);
        return room - count < kWindowSize;
    };
    // One window of the breaks and marked bytes given, size bytes long; true when found is full.
    const auto step = [&](const WindowBits& bits, std::uint64_t breaks, std::uint64_t marked,
                          std::size_t size, std::uint64_t nuls) __attribute__((always_inline)) {
        std::uint64_t carried = 0;
        const bool carryOut = __builtin_add_overflow(~marked, breaks << 1, &carried);
        // The LF of a CR LF pair is a break that ends no entry.
        const std::uint64_t cleanEnds = (carried + clean) & breaks & ~bits.pairedLfs;
        const bool full = cleanEnds != 0 && pass(cleanEnds, breaks, nuls);
        begin = breaks != 0 ? scanned + PastHighest(breaks) : begin;
        clean = std::uint64_t{carryOut} | breaks >> 63 | (clean & std::uint64_t{marked == 0});
        scanned += size;
        return full;
    };
    bool stopped = room - count < kWindowSize;
    bool atNul = false;
    // Whole windows without a NUL, the rule, take the short way.
    while (!stopped && end - scanned >= kWindowSize) {
        const WindowBits bits = classify(text + scanned);
        if (bits.nuls != 0) break;
        stopped = step(bits, bits.breaks, bits.breaks | bits.foreign, kWindowSize, 0);
    }
    // The window with the first NUL, which ends the text there, and the last, part of a window.
    if (!stopped && scanned < end) {
        const WindowBits bits = classify(text + scanned);
        std::size_t size = std::min(end - scanned, kWindowSize);
        std::uint64_t window = LowBits(size);
        const std::uint64_t nuls = bits.nuls & window;
        if (nuls != 0) {
            size = static_cast<std::size_t>(std::countr_zero(nuls)) + 1;
            window = LowBits(size);
            atNul = true;
        }
        const std::uint64_t breaks = (bits.breaks | nuls) & window;
        step(bits, breaks, breaks | (bits.foreign & window), size, nuls);
    }
    state.ended = atNul;
    // An entry that can no longer pass is given up until the next break.
    if (clean == 0 || scanned - begin > maxLength) {
        clean = 0;
        begin = scanned;
    }
    state.scanned = scanned;
    state.begin = begin;
    state.clean = clean != 0;
    return count;
}

}  // namespace

using NibbleTable = std::array<std::uint8_t, 16>;

// What each version needs to know of the filter, worked out once per list.
struct EntryScanner::Tables {
    using Scan = std::size_t (*)(const Tables&, const char*, std::size_t, ScanState&, EntrySpan*,
                                 std::size_t);

    std::size_t maxLength;
    ByteSet allowed;
    // For SSE2: the first 16 members, each repeated 16 times (a row for one compare).
    std::size_t members = 0;
    alignas(16) std::array<std::array<unsigned char, 16>, 16> memberRows{};
    // For AVX: byte b is allowed when low[b & 15] & high[b >> 4] is not 0. Each high nibble met
    // gets a class bit of its own, exact while there are at most 8 of them.
    bool nibblesExact = true;
    alignas(16) NibbleTable low{};
    alignas(16) NibbleTable high{};
    Scan scan = nullptr;

    explicit Tables(const EntryFilter& filter)
        : maxLength(filter.maxLength), allowed(filter.allowed) {
        unsigned classBits = 0;
        for (unsigned b = 0; b < 256; ++b) {
            if (!allowed.contains(static_cast<unsigned char>(b))) continue;
            if (members < memberRows.size())
                memberRows[members].fill(static_cast<unsigned char>(b));
            ++members;
            auto& classBit = high[b >> 4];
            if (classBit == 0 && classBits == 8) nibblesExact = false;
            if (classBit == 0 && classBits < 8)
                classBit = static_cast<std::uint8_t>(1u << classBits++);
            low[b & 15] |= classBit;
        }
    }
};

namespace {

using Tables = EntryScanner::Tables;

WindowBits PortableBits(const char* p, const ByteSet& allowed) {
    WindowBits bits;
    for (std::size_t i = 0; i < kWindowSize; ++i) {
        const auto c = static_cast<unsigned char>(p[i]);
        bits.breaks |= std::uint64_t{c == '\r' || c == '\n'} << i;
        bits.pairedLfs |= std::uint64_t{c == '\n' && p[static_cast<std::ptrdiff_t>(i) - 1] == '\r'}
                          << i;
        bits.nuls |= std::uint64_t{c == '\0'} << i;
        bits.foreign |= std::uint64_t{!allowed.contains(c)} << i;
    }
    return bits;
}

std::size_t PortableScan(const Tables& t, const char* text, std::size_t end, ScanState& state,
                         EntrySpan* found, std::size_t room) {
    return ScanWith(text, end, t.maxLength, state, found, room,
                    [&](const char* p) { return PortableBits(p, t.allowed); });
}

#if WORDFINDER_X86

std::uint64_t Mask16(__m128i hits) { return std::uint32_t(_mm_movemask_epi8(hits)); }

// SSE2 is always there on x86-64; a small set is compared member by member.
std::size_t Sse2Scan(const Tables& t, const char* text, std::size_t end, ScanState& state,
                     EntrySpan* found, std::size_t room) {
    const bool all = t.allowed.isAll();
    const auto classify = [&](const char* p) {
        WindowBits bits;
        for (std::size_t i = 0; i < kWindowSize / 16; ++i) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * i));
            const __m128i before =
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * i - 1));
            const __m128i lfs = _mm_cmpeq_epi8(v, _mm_set1_epi8('\n'));
            __m128i in = _mm_set1_epi8(all ? -1 : 0);
            for (std::size_t m = 0; !all && m < t.members; ++m) {
                const auto* row = reinterpret_cast<const __m128i*>(t.memberRows[m].data());
                in = _mm_or_si128(in, _mm_cmpeq_epi8(v, _mm_load_si128(row)));
            }
            const auto shift = 16 * i;
            bits.breaks |= Mask16(_mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('\r')), lfs))
                           << shift;
            bits.pairedLfs |=
                Mask16(_mm_and_si128(lfs, _mm_cmpeq_epi8(before, _mm_set1_epi8('\r')))) << shift;
            bits.nuls |= Mask16(_mm_cmpeq_epi8(v, _mm_setzero_si128())) << shift;
            bits.foreign |= (~Mask16(in) & 0xffff) << shift;
        }
        return bits;
    };
    return ScanWith(text, end, t.maxLength, state, found, room, classify);
}

// Functions for one instruction set carry it as an attribute (GCC and clang both read it); the
// loop, inlined into them, is compiled for it too.
#define WORDFINDER_AVX2 __attribute__((target("avx2")))
#define WORDFINDER_AVX512 __attribute__((target("avx512f,avx512bw")))

WORDFINDER_AVX2 std::uint64_t Mask32(__m256i hits) {
    return std::uint32_t(_mm256_movemask_epi8(hits));
}

WORDFINDER_AVX2 __m256i LoadNibbleTable256(const NibbleTable& table) {
    return _mm256_broadcastsi128_si256(
        _mm_load_si128(reinterpret_cast<const __m128i*>(table.data())));
}

// AVX2 looks every byte up in the nibble tables: a constant cost whatever the set.
class Avx2Bits {
public:
    WORDFINDER_AVX2 explicit Avx2Bits(const Tables& t)
        : low_(LoadNibbleTable256(t.low)), high_(LoadNibbleTable256(t.high)) {}

    WORDFINDER_AVX2 WindowBits operator()(const char* p) const {
        const __m256i nibble = _mm256_set1_epi8(0x0f);
        const __m256i zero = _mm256_setzero_si256();
        WindowBits bits;
        for (std::size_t i = 0; i < kWindowSize / 32; ++i) {
            const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32 * i));
            const __m256i before =
                _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32 * i - 1));
            const __m256i lfs = _mm256_cmpeq_epi8(v, _mm256_set1_epi8('\n'));
            const __m256i lowClasses = _mm256_shuffle_epi8(low_, _mm256_and_si256(v, nibble));
            const __m256i highClasses =
                _mm256_shuffle_epi8(high_, _mm256_and_si256(_mm256_srli_epi16(v, 4), nibble));
            const auto shift = 32 * i;
            bits.breaks |=
                Mask32(_mm256_or_si256(_mm256_cmpeq_epi8(v, _mm256_set1_epi8('\r')), lfs)) << shift;
            bits.pairedLfs |=
                Mask32(_mm256_and_si256(lfs, _mm256_cmpeq_epi8(before, _mm256_set1_epi8('\r'))))
                << shift;
            bits.nuls |= Mask32(_mm256_cmpeq_epi8(v, zero)) << shift;
            bits.foreign |=
                Mask32(_mm256_cmpeq_epi8(_mm256_and_si256(lowClasses, highClasses), zero)) << shift;
        }
        return bits;
    }

private:
    __m256i low_;
    __m256i high_;
};

WORDFINDER_AVX2 std::size_t Avx2Scan(const Tables& t, const char* text, std::size_t end,
                                     ScanState& state, EntrySpan* found, std::size_t room) {
    const std::size_t count = ScanWith(text, end, t.maxLength, state, found, room, Avx2Bits(t));
    // Leave no upper register halves dirty for the SSE code that follows.
    _mm256_zeroupper();
    return count;
}

// The table in each of the four 128-bit lanes, as the byte shuffle looks up per lane.
WORDFINDER_AVX512 __m512i LoadNibbleTable512(const NibbleTable& table) {
    std::array<std::uint8_t, 64> lanes;
    for (std::size_t lane = 0; lane < 4; ++lane)
        std::copy(table.begin(), table.end(), lanes.begin() + 16 * lane);
    return _mm512_loadu_si512(lanes.data());
}

// AVX-512 compares a whole window at once straight into mask registers, and does the AVX2
// version's nibble lookups on all 64 bytes. The whole set needs only the breaks.
template <bool kAll>
class Avx512Bits {
public:
    WORDFINDER_AVX512 explicit Avx512Bits(const Tables& t)
        : low_(LoadNibbleTable512(t.low)), high_(LoadNibbleTable512(t.high)) {}

    WORDFINDER_AVX512 WindowBits operator()(const char* p) const {
        const __m512i v = _mm512_loadu_si512(p);
        WindowBits bits;
        const __mmask64 lfs = _mm512_cmpeq_epi8_mask(v, _mm512_set1_epi8('\n'));
        bits.breaks = _mm512_cmpeq_epi8_mask(v, _mm512_set1_epi8('\r')) | lfs;
        bits.pairedLfs =
            _mm512_mask_cmpeq_epi8_mask(lfs, _mm512_loadu_si512(p - 1), _mm512_set1_epi8('\r'));
        bits.nuls = _mm512_testn_epi8_mask(v, v);
        if constexpr (!kAll) {
            const __m512i nibble = _mm512_set1_epi8(0x0f);
            const __m512i lowClasses = _mm512_shuffle_epi8(low_, _mm512_and_si512(v, nibble));
            const __m512i highClasses =
                _mm512_shuffle_epi8(high_, _mm512_and_si512(_mm512_srli_epi16(v, 4), nibble));
            bits.foreign = _mm512_testn_epi8_mask(lowClasses, highClasses);
        }
        return bits;
    }

private:
    __m512i low_;
    __m512i high_;
};

template <bool kAll>
WORDFINDER_AVX512 std::size_t Avx512Scan(const Tables& t, const char* text, std::size_t end,
                                         ScanState& state, EntrySpan* found, std::size_t room) {
    const std::size_t count =
        ScanWith(text, end, t.maxLength, state, found, room, Avx512Bits<kAll>(t));
    _mm256_zeroupper();
    return count;
}

#endif

Tables::Scan ScanFor(VectorLevel level, const Tables& t) {
    const bool all = t.allowed.isAll();
#if WORDFINDER_X86
    if (level == VectorLevel::kAvx512 && all) return Avx512Scan<true>;
    if (level == VectorLevel::kAvx512 && t.nibblesExact) return Avx512Scan<false>;
    if (level >= VectorLevel::kAvx2 && !all && t.nibblesExact) return Avx2Scan;
    if (level >= VectorLevel::kSse2 && (all || t.members <= t.memberRows.size())) return Sse2Scan;
#endif
    return PortableScan;
}

}  // namespace

EntryScanner::EntryScanner(const EntryFilter& filter, VectorLevel level)
    : tables_([&] {
          auto tables = std::make_unique<Tables>(filter);
          tables->scan = ScanFor(level, *tables);
          return tables;
      }()) {}

EntryScanner::~EntryScanner() = default;

std::size_t EntryScanner::scan(const char* text, std::size_t end, ScanState& state,
                               EntrySpan* found, std::size_t room) const {
    return tables_->scan(*tables_, text, end, state, found, room);
}

VectorLevel BestVectorLevel() {
    static const VectorLevel best = [] {
#if WORDFINDER_X86
        __builtin_cpu_init();
        if (__builtin_cpu_supports("avx512bw")) return VectorLevel::kAvx512;
        return __builtin_cpu_supports("avx2") ? VectorLevel::kAvx2 : VectorLevel::kSse2;
#else
        return VectorLevel::kPortable;
#endif
    }();
    return best;
}
