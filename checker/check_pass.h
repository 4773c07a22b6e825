// The check pass: the balances of ordinary text, counted with popcounts of
// the balance masks, a whole block or some of its bytes at a time.
#pragma once

#include <cstdint>

#include "block_bits.h"
#include "block_masks.h"
#include "isa_namespace.h"

namespace tolven::TOLVEN_ISA {

struct Balances {
    std::int64_t parens = 0;
    std::int64_t brackets = 0;
    std::int64_t braces = 0;

    // The balance characters among `bits`.
    void add(const BalanceMasks& m, std::uint64_t bits) {
        parens += count(m.open_paren & bits) - count(m.close_paren & bits);
        brackets += count(m.open_bracket & bits) - count(m.close_bracket & bits);
        braces += count(m.open_brace & bits) - count(m.close_brace & bits);
    }
    void add(const Balances& more) {
        parens += more.parens;
        brackets += more.brackets;
        braces += more.braces;
    }
};

}  // namespace tolven::TOLVEN_ISA
