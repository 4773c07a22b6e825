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
    static __m512i splat(std::uint8_t c) { return _mm512_load_si512(kSplats.rows[c].bytes); }

    // Balances in byte lanes: each whole block moves a lane by at most 1, so
    // the lanes are summed before 128 blocks have passed.
    struct Tally {
        __m512i parens = _mm512_setzero_si512();
        __m512i brackets = _mm512_setzero_si512();
        __m512i braces = _mm512_setzero_si512();
        int blocks = 0;
        std::int64_t taken[3] = {0, 0, 0};

        static __m512i step(__m512i lanes, __m512i r, __mmask64 bits, char open, char close) {
            const __m512i minus_one = splat(0xFF);
            lanes = _mm512_mask_sub_epi8(lanes, eq(bits, r, open), lanes, minus_one);
            return _mm512_mask_add_epi8(lanes, eq(bits, r, close), lanes, minus_one);
        }
        // A signed byte b reads as b + 128 once its top bit is flipped.
        static std::int64_t sum(__m512i lanes) {
            const __m512i sums =
                _mm512_sad_epu8(_mm512_xor_si512(lanes, splat(0x80)), _mm512_setzero_si512());
            alignas(64) std::uint64_t parts[8];
            _mm512_store_si512(parts, sums);
            std::uint64_t total = 0;
            for (const std::uint64_t part : parts) total += part;
            return static_cast<std::int64_t>(total) - 128 * 64;
        }
        void settle() {
            taken[0] += sum(parens);
            taken[1] += sum(brackets);
            taken[2] += sum(braces);
            parens = brackets = braces = _mm512_setzero_si512();
            blocks = 0;
        }
        void add(const Block& b, std::uint64_t bits) {
            const __mmask64 k = _cvtu64_mask64(bits);
            parens = step(parens, b.r, k, '(', ')');
            brackets = step(brackets, b.r, k, '[', ']');
            braces = step(braces, b.r, k, '{', '}');
            if (++blocks == 127) settle();
        }
        void take(std::int64_t& to_parens, std::int64_t& to_brackets, std::int64_t& to_braces) {
            settle();
            to_parens += taken[0];
            to_brackets += taken[1];
            to_braces += taken[2];
            taken[0] = taken[1] = taken[2] = 0;
        }
    };
    // The splat rows come from memory, as operands of the compares.
    static std::uint64_t eq(__m512i r, char c) {
        return _mm512_cmpeq_epi8_mask(r, splat(static_cast<std::uint8_t>(c)));
    }
    // The same among the bytes of `bits`.
    static __mmask64 eq(__mmask64 bits, __m512i r, char c) {
        return _mm512_mask_cmpeq_epi8_mask(bits, r, splat(static_cast<std::uint8_t>(c)));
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
        const __m512i nibble = splat(0x0F);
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

BlockRun avx512_block_run(Pass pass) {
    return variant<Avx512Masks>(pass);
}

}  // namespace tolven
