// The window scan in four versions: AVX-512, AVX2 and SSE2 where the processor has them, plain
// C++ everywhere. Each compiles the whole loop of window_scan.h for its instructions; the best
// is chosen once, at first use.
#include "search/window_bits.h"

#include "search/window_scan.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define WORDFINDER_X86 1
#endif

namespace {

using window_scan::ScanWindowsWith;

WindowBits PortableBits(const char* p, const ByteSet& allowed) {
    WindowBits bits;
    for (std::size_t i = 0; i < kWindowSize; ++i) {
        const auto c = static_cast<unsigned char>(p[i]);
        bits.crs |= std::uint64_t{c == '\r'} << i;
        bits.lfs |= std::uint64_t{c == '\n'} << i;
        bits.nuls |= std::uint64_t{c == '\0'} << i;
        bits.foreign |= std::uint64_t{!allowed.contains(c)} << i;
    }
    return bits;
}

ScanStop PortableScan(const char* buffer, std::size_t end, const ByteSet& allowed,
                      std::size_t maxLength, ScanState& state) {
    return ScanWindowsWith(buffer, end, maxLength, state,
                           [&](const char* p) { return PortableBits(p, allowed); });
}

#if WORDFINDER_X86

std::uint64_t Mask16(__m128i hits) { return std::uint32_t(_mm_movemask_epi8(hits)); }

// SSE2 is always there on x86-64; a small set is compared member by member.
WindowBits Sse2Bits(const char* p, const ByteSet& allowed) {
    const bool all = allowed.isAll();
    WindowBits bits;
    for (std::size_t i = 0; i < kWindowSize / 16; ++i) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * i));
        __m128i in = _mm_set1_epi8(all ? -1 : 0);
        for (std::size_t m = 0; !all && m < allowed.size(); ++m) {
            const auto* row = reinterpret_cast<const __m128i*>(allowed.memberRow(m));
            in = _mm_or_si128(in, _mm_cmpeq_epi8(v, _mm_load_si128(row)));
        }
        const auto shift = 16 * i;
        bits.crs |= Mask16(_mm_cmpeq_epi8(v, _mm_set1_epi8('\r'))) << shift;
        bits.lfs |= Mask16(_mm_cmpeq_epi8(v, _mm_set1_epi8('\n'))) << shift;
        bits.nuls |= Mask16(_mm_cmpeq_epi8(v, _mm_setzero_si128())) << shift;
        bits.foreign |= (~Mask16(in) & 0xffff) << shift;
    }
    return bits;
}

// More members than are listed go to the plain version.
bool Sse2Handles(const ByteSet& allowed) {
    return allowed.isAll() || allowed.size() <= ByteSet::kListedMembers;
}

ScanStop Sse2Scan(const char* buffer, std::size_t end, const ByteSet& allowed,
                  std::size_t maxLength, ScanState& state) {
    if (!Sse2Handles(allowed)) return PortableScan(buffer, end, allowed, maxLength, state);
    return ScanWindowsWith(buffer, end, maxLength, state,
                           [&](const char* p) { return Sse2Bits(p, allowed); });
}

WindowBits Sse2Window(const char* p, const ByteSet& allowed) {
    return Sse2Handles(allowed) ? Sse2Bits(p, allowed) : PortableBits(p, allowed);
}

// Functions for one instruction set carry it as an attribute (GCC and clang both read it); the
// loop of window_scan.h, inlined into them, is compiled for it too.
#define WORDFINDER_AVX2 __attribute__((target("avx2")))
#define WORDFINDER_AVX512 __attribute__((target("avx512f,avx512bw")))

WORDFINDER_AVX2 std::uint64_t Mask32(__m256i hits) {
    return std::uint32_t(_mm256_movemask_epi8(hits));
}

WORDFINDER_AVX2 __m256i LoadNibbleTable256(const ByteSet::NibbleTable& table) {
    return _mm256_broadcastsi128_si256(
        _mm_load_si128(reinterpret_cast<const __m128i*>(table.data())));
}

// AVX2 looks every byte up in the set's nibble classes: a constant cost whatever the set.
class Avx2Bits {
public:
    WORDFINDER_AVX2 explicit Avx2Bits(const ByteSet& allowed)
        : low_(LoadNibbleTable256(allowed.lowNibbleClasses())),
          high_(LoadNibbleTable256(allowed.highNibbleClasses())) {}

    WORDFINDER_AVX2 WindowBits operator()(const char* p) const {
        const __m256i nibble = _mm256_set1_epi8(0x0f);
        const __m256i zero = _mm256_setzero_si256();
        WindowBits bits;
        for (std::size_t i = 0; i < kWindowSize / 32; ++i) {
            const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32 * i));
            const __m256i lowClasses = _mm256_shuffle_epi8(low_, _mm256_and_si256(v, nibble));
            const __m256i highClasses =
                _mm256_shuffle_epi8(high_, _mm256_and_si256(_mm256_srli_epi16(v, 4), nibble));
            const auto shift = 32 * i;
            bits.crs |= Mask32(_mm256_cmpeq_epi8(v, _mm256_set1_epi8('\r'))) << shift;
            bits.lfs |= Mask32(_mm256_cmpeq_epi8(v, _mm256_set1_epi8('\n'))) << shift;
            bits.nuls |= Mask32(_mm256_cmpeq_epi8(v, zero)) << shift;
            bits.foreign |=
                Mask32(_mm256_cmpeq_epi8(_mm256_and_si256(lowClasses, highClasses), zero)) << shift;
        }
        return bits;
    }

    // The whole set needs no lookup, and a set of more than 8 high nibbles has no exact classes.
    static bool handles(const ByteSet& allowed) {
        return !allowed.isAll() && allowed.nibbleClassesExact();
    }

private:
    __m256i low_;
    __m256i high_;
};

WORDFINDER_AVX2 ScanStop Avx2Scan(const char* buffer, std::size_t end, const ByteSet& allowed,
                                  std::size_t maxLength, ScanState& state) {
    if (!Avx2Bits::handles(allowed)) return Sse2Scan(buffer, end, allowed, maxLength, state);
    const ScanStop stop = ScanWindowsWith(buffer, end, maxLength, state, Avx2Bits(allowed));
    // Leave no upper register halves dirty for the SSE code that follows.
    _mm256_zeroupper();
    return stop;
}

WORDFINDER_AVX2 WindowBits Avx2Window(const char* p, const ByteSet& allowed) {
    if (!Avx2Bits::handles(allowed)) return Sse2Window(p, allowed);
    const WindowBits bits = Avx2Bits(allowed)(p);
    _mm256_zeroupper();
    return bits;
}

// GCC 12 warns that its own _mm512_broadcast_i32x4 reads an uninitialised value.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
WORDFINDER_AVX512 __m512i LoadNibbleTable512(const ByteSet::NibbleTable& table) {
    return _mm512_broadcast_i32x4(_mm_load_si128(reinterpret_cast<const __m128i*>(table.data())));
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

// AVX-512 compares a whole window at once straight into mask registers, and does the AVX2
// path's nibble lookups on all 64 bytes. The whole set needs only the breaks.
class Avx512Bits {
public:
    WORDFINDER_AVX512 explicit Avx512Bits(const ByteSet& allowed)
        : all_(allowed.isAll()),
          low_(LoadNibbleTable512(allowed.lowNibbleClasses())),
          high_(LoadNibbleTable512(allowed.highNibbleClasses())) {}

    WORDFINDER_AVX512 WindowBits operator()(const char* p) const {
        const __m512i v = _mm512_loadu_si512(p);
        WindowBits bits;
        bits.crs = _mm512_cmpeq_epi8_mask(v, _mm512_set1_epi8('\r'));
        bits.lfs = _mm512_cmpeq_epi8_mask(v, _mm512_set1_epi8('\n'));
        bits.nuls = _mm512_testn_epi8_mask(v, v);
        if (!all_) {
            const __m512i nibble = _mm512_set1_epi8(0x0f);
            const __m512i lowClasses = _mm512_shuffle_epi8(low_, _mm512_and_si512(v, nibble));
            const __m512i highClasses =
                _mm512_shuffle_epi8(high_, _mm512_and_si512(_mm512_srli_epi16(v, 4), nibble));
            bits.foreign = _mm512_testn_epi8_mask(lowClasses, highClasses);
        }
        return bits;
    }

    static bool handles(const ByteSet& allowed) {
        return allowed.isAll() || allowed.nibbleClassesExact();
    }

private:
    bool all_;
    __m512i low_;
    __m512i high_;
};

WORDFINDER_AVX512 ScanStop Avx512Scan(const char* buffer, std::size_t end, const ByteSet& allowed,
                                      std::size_t maxLength, ScanState& state) {
    if (!Avx512Bits::handles(allowed)) return Sse2Scan(buffer, end, allowed, maxLength, state);
    const ScanStop stop = ScanWindowsWith(buffer, end, maxLength, state, Avx512Bits(allowed));
    _mm256_zeroupper();
    return stop;
}

WORDFINDER_AVX512 WindowBits Avx512Window(const char* p, const ByteSet& allowed) {
    if (!Avx512Bits::handles(allowed)) return Sse2Window(p, allowed);
    const WindowBits bits = Avx512Bits(allowed)(p);
    _mm256_zeroupper();
    return bits;
}

#endif

// One level's two entries: the whole loop, and a single window for tests.
struct Level {
    ScanStop (*scan)(const char*, std::size_t, const ByteSet&, std::size_t, ScanState&);
    WindowBits (*window)(const char*, const ByteSet&);
};

Level LevelFor(VectorLevel level) {
    switch (level) {
#if WORDFINDER_X86
        case VectorLevel::kAvx512:
            return {Avx512Scan, Avx512Window};
        case VectorLevel::kAvx2:
            return {Avx2Scan, Avx2Window};
        case VectorLevel::kSse2:
            return {Sse2Scan, Sse2Window};
#endif
        default:
            return {PortableScan, PortableBits};
    }
}

Level& CurrentLevel() {
    static Level level = LevelFor(BestVectorLevel());
    return level;
}

}  // namespace

VectorLevel BestVectorLevel() {
#if WORDFINDER_X86
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx512bw")) return VectorLevel::kAvx512;
    return __builtin_cpu_supports("avx2") ? VectorLevel::kAvx2 : VectorLevel::kSse2;
#else
    return VectorLevel::kPortable;
#endif
}

void UseVectorLevel(VectorLevel level) { CurrentLevel() = LevelFor(level); }

ScanStop ScanWindows(const char* buffer, std::size_t end, const ByteSet& allowed,
                     std::size_t maxLength, ScanState& state) {
    return CurrentLevel().scan(buffer, end, allowed, maxLength, state);
}

WindowBits FindWindowBits(const char* p, const ByteSet& allowed) {
    return CurrentLevel().window(p, allowed);
}
