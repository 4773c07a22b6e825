// SSE2 is part of every x86-64 processor, so this variant needs no check.
#include <emmintrin.h>

#include "block_variants.h"
#include "vector_scan.h"

namespace tolven {

namespace {

struct Sse2 {
    using Reg = __m128i;
    using Hit = __m128i;  // 0xFF in the bytes hit
    static constexpr int kLanes = 4;

    static Reg load(const std::uint8_t* p) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    }
    static Hit eq(Reg a, Reg b) { return _mm_cmpeq_epi8(a, b); }
    static Hit both(Hit a, Hit b) { return _mm_and_si128(a, b); }
    static Hit either(Hit a, Hit b) { return _mm_or_si128(a, b); }
    static bool none(Hit h) { return _mm_movemask_epi8(h) == 0; }
    static std::uint32_t bits(Hit h) { return static_cast<std::uint32_t>(_mm_movemask_epi8(h)); }
    // Without byte shuffles, one compare per character.
    static std::uint32_t event_bits(Reg r) {
        Reg in = _mm_setzero_si128();
        for (const char* c = kEventChars; *c != 0; ++c) {
            in = _mm_or_si128(in, _mm_cmpeq_epi8(r, _mm_set1_epi8(*c)));
        }
        return bits(in);
    }
    static Reg up(Reg t, Hit h) { return _mm_sub_epi8(t, h); }
    static Reg down(Reg t, Hit h) { return _mm_add_epi8(t, h); }
    static Reg flip(Reg a, Reg b) { return _mm_xor_si128(a, b); }
    static Reg zero() { return _mm_setzero_si128(); }
    static std::uint64_t total(Reg t) {
        const __m128i sums = _mm_sad_epu8(t, _mm_setzero_si128());
        return static_cast<std::uint64_t>(_mm_cvtsi128_si64(sums)) +
               static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(sums, sums)));
    }
};

}  // namespace

BlockRun sse2_block_run(bool analyze) {
    return analyze ? &VectorScan<Sse2>::run<true> : &VectorScan<Sse2>::run<false>;
}

}  // namespace tolven
