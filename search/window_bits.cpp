// One window scan in three versions: AVX2 and SSE2 where the processor has them, plain C++
// everywhere; the best is chosen once, at first use.
#include "window_bits.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define WORDFINDER_X86 1
#endif

namespace {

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

#if WORDFINDER_X86

std::uint64_t Mask16(__m128i hits) { return std::uint32_t(_mm_movemask_epi8(hits)); }

// SSE2 is always there on x86-64; a small set is compared member by member.
WindowBits Sse2Bits(const char* p, const ByteSet& allowed) {
    const bool all = allowed.isAll();
    if (!all && allowed.size() > ByteSet::kListedMembers) return PortableBits(p, allowed);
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

#define WORDFINDER_AVX2 __attribute__((target("avx2")))

WORDFINDER_AVX2 std::uint64_t Mask32(__m256i hits) {
    return std::uint32_t(_mm256_movemask_epi8(hits));
}

WORDFINDER_AVX2 __m256i LoadNibbleTable(const ByteSet::NibbleTable& table) {
    return _mm256_broadcastsi128_si256(
        _mm_load_si128(reinterpret_cast<const __m128i*>(table.data())));
}

// AVX2 looks every byte up in the set's nibble classes: a constant cost whatever the set. The
// whole set needs no lookup and goes to the SSE2 path.
WORDFINDER_AVX2 WindowBits Avx2Bits(const char* p, const ByteSet& allowed) {
    if (allowed.isAll() || !allowed.nibbleClassesExact()) return Sse2Bits(p, allowed);
    const __m256i low = LoadNibbleTable(allowed.lowNibbleClasses());
    const __m256i high = LoadNibbleTable(allowed.highNibbleClasses());
    const __m256i nibble = _mm256_set1_epi8(0x0f);
    const __m256i zero = _mm256_setzero_si256();
    WindowBits bits;
    for (std::size_t i = 0; i < kWindowSize / 32; ++i) {
        const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32 * i));
        const __m256i lowClasses = _mm256_shuffle_epi8(low, _mm256_and_si256(v, nibble));
        const __m256i highClasses =
            _mm256_shuffle_epi8(high, _mm256_and_si256(_mm256_srli_epi16(v, 4), nibble));
        const auto shift = 32 * i;
        bits.crs |= Mask32(_mm256_cmpeq_epi8(v, _mm256_set1_epi8('\r'))) << shift;
        bits.lfs |= Mask32(_mm256_cmpeq_epi8(v, _mm256_set1_epi8('\n'))) << shift;
        bits.nuls |= Mask32(_mm256_cmpeq_epi8(v, zero)) << shift;
        bits.foreign |= Mask32(_mm256_cmpeq_epi8(_mm256_and_si256(lowClasses, highClasses), zero))
                        << shift;
    }
    return bits;
}

#endif

VectorLevel& CurrentLevel() {
    static VectorLevel level = BestVectorLevel();
    return level;
}

}  // namespace

VectorLevel BestVectorLevel() {
#if WORDFINDER_X86
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") ? VectorLevel::kAvx2 : VectorLevel::kSse2;
#else
    return VectorLevel::kPortable;
#endif
}

void UseVectorLevel(VectorLevel level) { CurrentLevel() = level; }

WindowBits FindWindowBits(const char* p, const ByteSet& allowed) {
    switch (CurrentLevel()) {
#if WORDFINDER_X86
        case VectorLevel::kAvx2:
            return Avx2Bits(p, allowed);
        case VectorLevel::kSse2:
            return Sse2Bits(p, allowed);
#endif
        default:
            return PortableBits(p, allowed);
    }
}
