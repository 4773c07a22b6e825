// The bit masks of one 64-byte block, and what a classifier supplies.
#pragma once

#include <cstdint>

#include "isa_namespace.h"

namespace tolven::TOLVEN_ISA {

// Bit i stands for byte i of the block.
//
// The bytes that move the text state: openers and closers of quoted text
// and comments, and the backslashes that escape a quote.
struct TextMasks {
    std::uint64_t newline;
    std::uint64_t star;
    std::uint64_t slash;
    std::uint64_t double_quote;
    std::uint64_t single_quote;
    std::uint64_t backslash;
};

// The balance characters, counted in ordinary text without analysis.
struct BalanceMasks {
    std::uint64_t open_paren;
    std::uint64_t close_paren;
    std::uint64_t open_bracket;
    std::uint64_t close_bracket;
    std::uint64_t open_brace;
    std::uint64_t close_brace;
};

// The characters that analysis mode takes one by one in ordinary text: the
// balance characters, ";" and the "r" of "for". Every other character of
// ordinary text leaves the rules as they are.
inline constexpr char kEventChars[] = "()[]{};";

// A classifier (PortableMasks, VectorMasks) supplies, for the block at p:
//   Block load(p);  text(block) -> TextMasks;  balances(block) -> BalanceMasks;
//   events(block) -> the kEventChars bytes and the "r" of "for" ("fo" may
//   lie in the two bytes before p, which must be readable).

}  // namespace tolven::TOLVEN_ISA
