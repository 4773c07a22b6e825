// Built with AVX-512 code generation; the program calls it only where the
// processor has AVX-512BW (fast_scanner.cpp). Everything here has internal
// linkage, so none of it can stand in for the portable code.
#include <immintrin.h>

#include "block_scan.h"
#include "block_variants.h"
#include "vector_masks.h"

namespace tolven {

namespace {

// One register holds the whole block, and compares give its bit masks at
// once.
struct Avx512Masks {
    struct Block {
        __m512i r;
        const std::uint8_t* p;
    };

    static Block load(const std::uint8_t* p) { return {_mm512_loadu_si512(p), p}; }
    // The splat rows come from memory, as operands of the compares.
    static std::uint64_t eq(__m512i r, char c) {
        return _mm512_cmpeq_epi8_mask(
            r, _mm512_load_si512(kSplats.rows[static_cast<std::uint8_t>(c)].bytes));
    }
    static TextMasks text(const Block& b) {
        return {eq(b.r, '\n'), eq(b.r, '*'),  eq(b.r, '/'),
                eq(b.r, '"'),  eq(b.r, '\''), eq(b.r, '\\')};
    }
    static BalanceMasks balances(const Block& b) {
        return {eq(b.r, '('), eq(b.r, ')'), eq(b.r, '['), eq(b.r, ']'), eq(b.r, '{'), eq(b.r, '}')};
    }
    static std::uint64_t events(const Block& b) {
        const __m512i low_table = _mm512_load_si512(kEventTables.lo);
        const __m512i high_table = _mm512_load_si512(kEventTables.hi);
        const __m512i nibble = _mm512_load_si512(kSplats.rows[0x0F].bytes);
        const __m512i low = _mm512_and_si512(b.r, nibble);
        const __m512i high = _mm512_and_si512(_mm512_srli_epi16(b.r, 4), nibble);
        const __m512i in = _mm512_and_si512(_mm512_shuffle_epi8(low_table, low),
                                            _mm512_shuffle_epi8(high_table, high));
        const std::uint64_t for_r = eq(b.r, 'r') & eq(_mm512_loadu_si512(b.p - 1), 'o') &
                                    eq(_mm512_loadu_si512(b.p - 2), 'f');
        return _mm512_test_epi8_mask(in, in) | for_r;
    }
};

}  // namespace

BlockRun avx512_block_run(bool analyze) {
    return analyze ? &BlockScan<Avx512Masks>::run<true> : &BlockScan<Avx512Masks>::run<false>;
}

}  // namespace tolven
