// Built with AVX2 code generation; the program calls it only where the
// processor has AVX2 (fast_scanner.cpp). Everything here has internal
// linkage, so none of it can stand in for the portable code.
#include <immintrin.h>

#include "block_variants.h"
#include "vector_scan.h"

namespace tolven {

namespace {

struct Avx2 {
    using Reg = __m256i;
    using Hit = __m256i;  // 0xFF in the bytes hit
    static constexpr int kLanes = 2;

    static Reg load(const std::uint8_t* p) {
        return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    }
    static Hit eq(Reg a, Reg b) { return _mm256_cmpeq_epi8(a, b); }
    static Hit both(Hit a, Hit b) { return _mm256_and_si256(a, b); }
    static Hit either(Hit a, Hit b) { return _mm256_or_si256(a, b); }
    static bool none(Hit h) { return _mm256_testz_si256(h, h) != 0; }
    static std::uint32_t bits(Hit h) { return static_cast<std::uint32_t>(_mm256_movemask_epi8(h)); }
    static std::uint32_t event_bits(Reg r) {
        const __m256i low_table = load(kEventTables.lo);
        const __m256i high_table = load(kEventTables.hi);
        const __m256i nibble = _mm256_set1_epi8(0x0F);
        const __m256i low = _mm256_and_si256(r, nibble);
        const __m256i high = _mm256_and_si256(_mm256_srli_epi16(r, 4), nibble);
        const __m256i in = _mm256_and_si256(_mm256_shuffle_epi8(low_table, low),
                                            _mm256_shuffle_epi8(high_table, high));
        return ~bits(_mm256_cmpeq_epi8(in, _mm256_setzero_si256()));
    }
    static Reg up(Reg t, Hit h) { return _mm256_sub_epi8(t, h); }
    static Reg down(Reg t, Hit h) { return _mm256_add_epi8(t, h); }
    static Reg flip(Reg a, Reg b) { return _mm256_xor_si256(a, b); }
    static Reg zero() { return _mm256_setzero_si256(); }
    static std::uint64_t total(Reg t) {
        const __m256i sums = _mm256_sad_epu8(t, _mm256_setzero_si256());
        const __m128i half =
            _mm_add_epi64(_mm256_castsi256_si128(sums), _mm256_extracti128_si256(sums, 1));
        return static_cast<std::uint64_t>(_mm_cvtsi128_si64(half)) +
               static_cast<std::uint64_t>(_mm_extract_epi64(half, 1));
    }
};

}  // namespace

BlockRun avx2_block_run(bool analyze) {
    return analyze ? &VectorScan<Avx2>::run<true> : &VectorScan<Avx2>::run<false>;
}

}  // namespace tolven
