// SSE2 is part of every x86-64 processor, so this variant needs no check.
#define TOLVEN_ISA sse2

#include <emmintrin.h>

#include "block_scan.h"
#include "block_variants.h"
#include "vector_masks.h"

namespace tolven::sse2 {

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
    static std::uint32_t bits(Hit h) { return static_cast<std::uint32_t>(_mm_movemask_epi8(h)); }
    // Without byte shuffles, one compare per character.
    static std::uint32_t event_bits(Reg r) {
        Reg in = _mm_setzero_si128();
        for (const char* c = kEventChars; *c != 0; ++c) {
            in = _mm_or_si128(in, _mm_cmpeq_epi8(r, _mm_set1_epi8(*c)));
        }
        return bits(in);
    }
};

}  // namespace

BlockRun block_run(Pass pass, bool line_comments) {
    return block_scan_for<VectorMasks<Sse2>>(pass, line_comments);
}

}  // namespace tolven::sse2
