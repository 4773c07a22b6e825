// Built with AVX2 code generation; the program calls it only where the
// processor has AVX2 (fast_scanner.cpp). All the scan's code here is in
// tolven::avx2, so none of it can stand in for another variant's.
#define TOLVEN_ISA avx2

#include <immintrin.h>

#include "block_scan.h"
#include "block_variants.h"
#include "vector_masks.h"

namespace tolven::avx2 {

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
};

}  // namespace

BlockRun block_run(Pass pass, bool line_comments) {
    return block_scan_for<VectorMasks<Avx2>>(pass, line_comments);
}

}  // namespace tolven::avx2
