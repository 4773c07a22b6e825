#pragma once

// The scan over a buffer 64 bytes at a time. Each block is first turned
// into bit masks of the bytes that matter (a classifier: portable_masks.h,
// vector_masks.h); the text state then jumps from one opener or closer to
// the next with bit scans (excursions.h, block_walk.h), and newlines and
// balances are counted with popcounts. In analysis mode the rules take the
// events of ordinary text one by one (analysis_pass.h); the collecting
// pass only keeps them, in the sink, for the rules to take later
// (collect_pass.h). The result is the same, message for message, as the
// one-character scan.
//
// Each instruction set's file (block_scan_*.cpp) compiles all of it in its
// own namespace (isa_namespace.h).

#include <cstddef>
#include <cstdint>

#include "analysis_pass.h"
#include "analysis_rules.h"
#include "block_bits.h"
#include "block_masks.h"
#include "block_variants.h"
#include "block_walk.h"
#include "check_pass.h"
#include "collect_pass.h"
#include "excursions.h"
#include "hot_state.h"
#include "isa_namespace.h"
#include "quick_counts.h"
#include "scan_state.h"
#include "sink.h"
#include "text_mode.h"

namespace tolven::TOLVEN_ISA {

// Scans d[0, n). Before d there are at least 3 bytes of the stream's
// history (zeros before the file's first byte); from d[n] on there are 64
// readable bytes whose values do not matter.
//
// Most blocks change no text state: ordinary text without an opener, or a
// comment without its end. Those take the short way here, on locals that
// stay in registers; every other block goes through walk_block.
template <class Masks, Pass P, bool Line>
inline void block_scan(scanstate& s, Sink& out, const std::uint8_t* d, std::size_t n) {
    constexpr bool Analyze = P == Pass::analyze;
    if (s.forlook) {
        if constexpr (P == Pass::collect) {
            collect_waiting_for(s, out, d[0]);
        } else {
            settle_for(s, d[0]);
        }
    }
    Hot h(s);
    Mode mode = h.mode;
    std::int64_t lineno = h.lineno;
    Balances tally;  // the balances of ordinary text
    QuickCounts quick = h.quick;
    std::size_t at = 0;
    while (at < n) {
        const std::size_t base = at & ~std::size_t{63};
        const unsigned pos = static_cast<unsigned>(at - base);
        const std::uint8_t* p = d + base;
        const typename Masks::Block block = Masks::load(p);
        if (n - base >= 64) {
            const TextMasks m = Masks::text(block);
            const std::uint64_t from = ~below(pos);
            const std::uint64_t after_slash = (m.slash << 1) | (p[-1] == '/' ? 1 : 0);
            std::uint64_t opens = m.double_quote | m.single_quote | (m.star & after_slash);
            if constexpr (Line) opens |= m.slash & after_slash;
            std::uint64_t ord = 0;  // the bits of ordinary text
            if (mode == kOrdinary && (opens & from) == 0) {
                ord = from;
            } else {
                const std::uint64_t after_star = (m.star << 1) | (p[-1] == '*' ? 1 : 0);
                const std::uint64_t comment_end = m.slash & after_star;
                if (mode == kComment && comment_end == 0) {
                    lineno += count(m.newline);
                    at = base + 64;
                    continue;
                }
                if (Line && mode == kLine && (m.newline & from) == 0) {
                    at = base + 64;
                    continue;
                }
                Excursions x;
                x.mode = mode;
                if (!excursions<Line>(s, m, p, opens, comment_end, from, x)) goto full;
                ord = x.ordinary;
                if (x.opened != 0) {
                    h.commentline = lineno + count(m.newline & from & (x.opened - 1));
                }
                mode = x.mode;
            }
            if constexpr (P == Pass::collect) {
                collect(s, out, p, Masks::events(block) & ord, lineno, m.newline & from, base, n);
            } else if constexpr (Analyze) {
                // The events through the packed counters, as take_events
                // does for a block walked in full.
                std::uint64_t events = Masks::events(block) & ord;
                if (quick.big()) quick.store(s), quick.load(s);
                for (; events != 0; events &= events - 1) {
                    const unsigned e = first(events);
                    const int c = p[e];
                    if (quick.step(c)) continue;
                    quick.store(s);
                    s.lineno = lineno + count(m.newline & from & below(e));
                    slow_event(s, out, p + e, c, base + e + 1 < n);
                    quick.load(s);
                }
            } else {
                tally.add(Masks::balances(block), ord);
            }
            lineno += count(m.newline & from);
            at = base + 64;
            continue;
        }
    full:
        h.mode = mode;
        h.lineno = lineno;
        if constexpr (Analyze) h.quick = quick;
        at = walk_block<Masks, P, Line>(s, h, out, d, n, base, pos, block);
        mode = h.mode;
        lineno = h.lineno;
        if constexpr (Analyze) quick = h.quick;
    }
    h.mode = mode;
    h.lineno = lineno;
    if constexpr (Analyze) h.quick = quick;
    h.balances.add(tally);
    h.store<Analyze>(s);
}

// The entry point of the scan with classifier `Masks` for `pass`. "//"
// comments are a copy of their own, so that the scan without them does not
// pay for them.
template <class Masks, bool Line>
BlockRun block_scan_for(Pass pass) {
    switch (pass) {
        case Pass::analyze:
            return &block_scan<Masks, Pass::analyze, Line>;
        case Pass::collect:
            return &block_scan<Masks, Pass::collect, Line>;
        case Pass::check:
            break;
    }
    return &block_scan<Masks, Pass::check, Line>;
}
template <class Masks>
BlockRun block_scan_for(Pass pass, bool line_comments) {
    return line_comments ? block_scan_for<Masks, true>(pass) : block_scan_for<Masks, false>(pass);
}

}  // namespace tolven::TOLVEN_ISA
