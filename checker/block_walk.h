// The full walk of one block through its text states, for every block the
// scan cannot take the short way (block_scan.h).
#pragma once

#include <cstddef>
#include <cstdint>

#include "analysis_pass.h"
#include "block_bits.h"
#include "block_masks.h"
#include "block_variants.h"
#include "collect_pass.h"
#include "hot_state.h"
#include "isa_namespace.h"
#include "rules.h"
#include "scan_state.h"
#include "sink.h"
#include "spliced_quote.h"
#include "text_mode.h"

namespace tolven::TOLVEN_ISA {

// Walks the block at d + base from bit `pos` on, d[0, n) being the buffer;
// returns where to go on (the next block, or further when a spliced quoted
// text ran past it). A block is entered past its start only in ordinary
// text. The text state jumps from each opener or closer to the next: a
// quote's closer is the next unescaped quote of its kind or a newline.
template <class Masks, Pass P, bool Line>
[[gnu::noinline]] inline std::size_t walk_block(scanstate& s, Hot& h, Sink& out,
                                                const std::uint8_t* d, std::size_t n,
                                                std::size_t base, unsigned pos,
                                                const typename Masks::Block& block) {
    constexpr bool Analyze = P == Pass::analyze;
    constexpr bool Check = P == Pass::check;
    const TextMasks m = Masks::text(block);
    const std::uint8_t* p = d + base;
    const unsigned length = n - base >= 64 ? 64 : static_cast<unsigned>(n - base);
    const std::uint64_t valid = length == 64 ? ~std::uint64_t{0} : below(length);

    const bool quoted_at_start = h.mode == kDouble || h.mode == kSingle;
    // The exact backslash runs up to the block, inside quoted text.
    const std::int64_t run_before = quoted_at_start ? s.backslashes : 0;
    const std::int64_t run_before_cr = quoted_at_start ? s.backslashes_before_cr : 0;

    // The history is raw bytes in every state, so "/*" and "*/" are pairs
    // of adjacent bytes wherever they fall.
    const std::uint64_t after_star = (m.star << 1) | (p[-1] == '*' ? 1 : 0);
    const std::uint64_t after_slash = (m.slash << 1) | (p[-1] == '/' ? 1 : 0);
    const std::uint64_t open = ~escaped(m.backslash, (run_before & 1) != 0);
    // The bytes that leave each mode.
    const std::uint64_t exits[5] = {
        m.double_quote | m.single_quote | (m.star & after_slash) |
            (Line ? m.slash & after_slash : 0),
        m.slash & after_star,
        (m.double_quote & open) | m.newline,
        (m.single_quote & open) | m.newline,
        m.newline,
    };

    // Newlines below bit `counted` are in the line number.
    unsigned counted = pos;
    auto line_at = [&](unsigned e) {
        h.lineno += count(m.newline & below(e) & ~below(counted));
        counted = e;
    };

    std::uint64_t from = valid & ~below(pos);
    std::uint64_t ordinary = 0;  // the bits spent in ordinary text
    std::uint64_t events = 0;
    if constexpr (!Check) events = Masks::events(block);
    for (;;) {
        const std::uint64_t x = exits[h.mode] & from;
        if (h.mode == kOrdinary) {
            const std::uint64_t run = from & ((x & (0 - x)) - 1);
            ordinary |= run;
            if constexpr (P == Pass::collect) {
                collect(s, out, p, events & run, h.lineno, m.newline & ~below(counted), base, n);
            } else if constexpr (Analyze) {
                if ((events & run) != 0) {
                    take_events(s, h, out, p, events & run, m.newline, counted, base, n);
                }
            }
        }
        if (x == 0) break;
        const unsigned e = first(x);
        from = valid & above(e);
        const std::uint8_t* here = p + e;
        const std::uint8_t c = *here;
        if (h.mode == kOrdinary) {
            if (c == '*') {
                line_at(e);
                h.commentline = h.lineno;
                h.mode = kComment;
            } else if (Line && c == '/') {
                h.mode = kLine;
            } else {
                h.mode = c == '"' ? kDouble : kSingle;
            }
        } else if (Line && h.mode == kLine) {
            // A spliced line goes on with the comment.
            if (!spliced_newline(here)) h.mode = kOrdinary;
        } else if (h.mode == kComment || c != '\n') {
            h.mode = kOrdinary;
        } else if (spliced_newline(here)) {
            // A spliced line: the rest of this quoted text goes a byte at a
            // time, from the runs of backslashes as they stand here.
            line_at(e);
            s.backslashes = run_ending_at(m.backslash, static_cast<int>(e) - 1, run_before);
            s.backslashes_before_cr =
                e == 0 ? run_before_cr
                       : run_ending_at(m.backslash, static_cast<int>(e) - 2, run_before);
            h.store<Analyze>(s);
            const std::size_t end = quoted(s, out, d, base + e, n);  // counts its lines
            h.load<Analyze>(s);
            if (end >= base + length) {
                if constexpr (Check) h.balances.add(Masks::balances(block), ordinary);
                return end;
            }
            counted = static_cast<unsigned>(end - base);
            from = valid & ~below(counted);
        } else {
            line_at(e);
            h.store<Analyze>(s);
            missing_quote(s, out);
            h.load<Analyze>(s);
        }
    }
    h.lineno += count(m.newline & valid & ~below(counted));
    if constexpr (Check) {
        if (ordinary != 0) h.balances.add(Masks::balances(block), ordinary);
    }
    if (h.mode == kDouble || h.mode == kSingle) {
        // The runs of backslashes go on into the next block.
        const int last = static_cast<int>(length) - 1;
        s.backslashes = run_ending_at(m.backslash, last, run_before);
        // Read only when the last byte is a "\r" and the next block opens
        // with the "\n" of a spliced line.
        s.backslashes_before_cr = run_ending_at(m.backslash, last - 1, run_before);
    }
    return base + 64;
}

}  // namespace tolven::TOLVEN_ISA
