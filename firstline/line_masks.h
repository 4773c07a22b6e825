// Bit masks of the newlines and the white space in a stretch of up to 64 bytes.
#pragma once

#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace grent {

// The C locale's white space: space, tab, newline, vertical tab, form feed
// and carriage return. Bytes above 127 never count, whatever the locale.
constexpr bool is_white_space(unsigned char c) {
    return c == ' ' || static_cast<unsigned char>(c - '\t') <= '\r' - '\t';
}

// Bit i describes byte i of a stretch of at most 64 bytes.
struct ByteMasks {
    std::uint64_t newline = 0;
    std::uint64_t white_space = 0;
};

inline ByteMasks byte_masks(const char* bytes, std::size_t count) {
    ByteMasks masks;
    for (std::size_t i = 0; i < count; ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        masks.newline |= std::uint64_t{c == '\n'} << i;
        masks.white_space |= std::uint64_t{is_white_space(c)} << i;
    }
    return masks;
}

// The same for exactly 64 bytes, sixteen at a time where the machine can:
// classifying bytes one by one would cost more than reading the file.
inline ByteMasks byte_masks_64(const char* bytes) {
#if defined(__SSE2__)
    const __m128i newline = _mm_set1_epi8('\n');
    const __m128i space = _mm_set1_epi8(' ');
    const __m128i tab = _mm_set1_epi8('\t');
    const __m128i span = _mm_set1_epi8('\r' - '\t');
    ByteMasks masks;
    for (int part = 0; part < 4; ++part) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + 16 * part));
        // Tab to carriage return: v - '\t' <= 4, unsigned.
        const __m128i from_tab = _mm_sub_epi8(v, tab);
        const __m128i controls = _mm_cmpeq_epi8(_mm_min_epu8(from_tab, span), from_tab);
        const __m128i white = _mm_or_si128(controls, _mm_cmpeq_epi8(v, space));
        const auto shift = 16 * part;
        masks.newline |=
            std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, newline)))}
            << shift;
        masks.white_space |= std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(white))}
                             << shift;
    }
    return masks;
#else
    return byte_masks(bytes, 64);
#endif
}

}  // namespace grent
