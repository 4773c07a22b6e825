// What the block scan changes at nearly every block, apart from the state.
#pragma once

#include <cstdint>

#include "check_pass.h"
#include "isa_namespace.h"
#include "quick_counts.h"
#include "scan_state.h"
#include "text_mode.h"

namespace tolven::TOLVEN_ISA {

// Kept in locals whose address never escapes, so that they stay in
// registers. Only the state goes to the functions that print, brought up
// to date first (store) and read back after (load).
struct Hot {
    Mode mode;
    std::int64_t lineno;
    std::int64_t commentline;
    Balances balances;  // without analysis: the change since the last store
    QuickCounts quick;  // with analysis

    explicit Hot(const scanstate& s)
        : mode(mode_of(s)), lineno(s.lineno), commentline(s.commentline), quick(s) {}
    template <bool Analyze>
    void store(scanstate& s) {
        set_mode(s, mode);
        s.lineno = lineno;
        s.commentline = commentline;
        if constexpr (Analyze) {
            quick.store(s);
        } else {
            s.parens += balances.parens;
            s.openparens += balances.parens;
            s.brackets += balances.brackets;
            s.openbrackets += balances.brackets;
            s.braces += balances.braces;
            s.openbraces += balances.braces;
            balances = Balances{};
        }
    }
    template <bool Analyze>
    void load(const scanstate& s) {
        mode = mode_of(s);
        lineno = s.lineno;
        if constexpr (Analyze) quick.load(s);
    }
};

}  // namespace tolven::TOLVEN_ISA
