// Bit helpers of the block scan: counts and scans of 64-bit masks, and the
// masks of escaped bytes and backslash runs.
#pragma once

#include <cstdint>

#include "isa_namespace.h"

namespace tolven::TOLVEN_ISA {

// Builtins rather than <bit>'s templates, which live in std: an out-of-line
// copy of those, compiled for a newer processor, could stand in for the
// portable one.
inline std::int64_t count(std::uint64_t bits) {
    return __builtin_popcountll(bits);
}
inline unsigned first(std::uint64_t bits) {
    return static_cast<unsigned>(__builtin_ctzll(bits));
}
inline std::int64_t leading_ones(std::uint64_t bits) {
    return ~bits == 0 ? 64 : __builtin_clzll(~bits);
}
// The bits below bit `i`, i < 64.
inline std::uint64_t below(unsigned i) {
    return (std::uint64_t{1} << i) - 1;
}
// The bits above bit `i`, i < 64.
inline std::uint64_t above(unsigned i) {
    return ~std::uint64_t{1} << i;
}

// Whether the newline at `here` ends a line that a backslash splices to the
// next (reads here[-1] and here[-2]).
inline bool spliced_newline(const std::uint8_t* here) {
    return here[-1] == '\\' || (here[-1] == '\r' && here[-2] == '\\');
}

// The bytes that follow an odd run of backslashes; `first_escaped` says
// that the run reaching into the block from before it is odd.
inline std::uint64_t escaped(std::uint64_t backslash, bool first_escaped) {
    constexpr std::uint64_t kOddBits = 0xAAAAAAAAAAAAAAAA;
    const std::uint64_t carry = first_escaped ? 1 : 0;
    const std::uint64_t starts = backslash & ~carry;
    const std::uint64_t code = (((starts << 1) | kOddBits) - starts) ^ kOddBits;
    return code ^ (backslash | carry);
}

// The length of the run of backslashes that ends at bit `i` (-1 for the
// byte before the block); `carry` is the run that ends just before the
// block.
inline std::int64_t run_ending_at(std::uint64_t backslash, int i, std::int64_t carry) {
    if (i < 0) return carry;
    const std::int64_t ones = leading_ones(backslash << (63 - i));
    return ones > i ? i + 1 + carry : ones;
}

}  // namespace tolven::TOLVEN_ISA
