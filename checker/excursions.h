// The mode jumps of a block: from each opener in ordinary text straight to
// its closer, for the blocks the scan takes the short way.
#pragma once

#include <cstdint>

#include "block_bits.h"
#include "block_masks.h"
#include "isa_namespace.h"
#include "scan_state.h"
#include "text_mode.h"

namespace tolven::TOLVEN_ISA {

// A block's way through its text states, for a whole block (entered past
// its start only in ordinary text) in which no quoted text ends at a
// newline: each opener in ordinary text leads to its closer, found as the
// lowest bit of the closers above it.
struct Excursions {
    Mode mode;                   // in: the state at `from`; out: at the block's end
    std::uint64_t ordinary = 0;  // the bits of ordinary text
    std::uint64_t opened = 0;    // the bit of the last comment opener, if any
};

// False, with `s` unchanged, when a quoted text ends at a newline, or a
// "//" comment at a spliced one. p is the block.
template <bool Line>
[[gnu::always_inline]] inline bool excursions(scanstate& s, const TextMasks& m,
                                              const std::uint8_t* p, std::uint64_t opens,
                                              std::uint64_t comment_end, std::uint64_t from,
                                              Excursions& x) {
    const bool quoted_at_start = x.mode == kDouble || x.mode == kSingle;
    const std::int64_t run_before = quoted_at_start ? s.backslashes : 0;
    const std::uint64_t open = ~escaped(m.backslash, (run_before & 1) != 0);
    const std::uint64_t double_end = (m.double_quote & open) | m.newline;
    const std::uint64_t single_end = (m.single_quote & open) | m.newline;
    // The newlines with a backslash one or two bytes before them, which may
    // splice a "//" comment's line to the next: a comment ending at one goes
    // the full walk, which looks closer.
    std::uint64_t maybe_spliced = 0;
    if constexpr (Line) {
        const std::uint64_t one_before = (m.backslash << 1) | (p[-1] == '\\' ? 1 : 0);
        const std::uint64_t two_before =
            (m.backslash << 2) | (p[-1] == '\\' ? 2 : 0) | (p[-2] == '\\' ? 1 : 0);
        maybe_spliced = m.newline & (one_before | two_before);
    }
    if (x.mode != kOrdinary) {
        const std::uint64_t ends = (x.mode == kComment  ? comment_end
                                    : x.mode == kDouble ? double_end
                                    : x.mode == kSingle ? single_end
                                                        : m.newline) &
                                   from;
        const std::uint64_t c = ends & (0 - ends);
        if (c == 0) {
            // Quoted text through the whole block.
            s.backslashes = run_ending_at(m.backslash, 63, run_before);
            s.backslashes_before_cr = run_ending_at(m.backslash, 62, run_before);
            return true;
        }
        if ((c & (Line && x.mode == kLine ? maybe_spliced : m.newline)) != 0) return false;
        from = ~(c | (c - 1));
    }
    for (;;) {
        const std::uint64_t o_all = opens & from;
        const std::uint64_t o = o_all & (0 - o_all);
        x.ordinary |= from & (o - 1);
        if (o == 0) {
            x.mode = kOrdinary;
            return true;
        }
        const std::uint64_t after = ~(o | (o - 1));
        const bool dq = (o & m.double_quote) != 0;
        const bool sq = (o & m.single_quote) != 0;
        const bool line = Line && (o & m.slash) != 0;
        const std::uint64_t ends = (dq     ? double_end
                                    : sq   ? single_end
                                    : line ? m.newline
                                           : comment_end) &
                                   after;
        const std::uint64_t c = ends & (0 - ends);
        if (!dq && !sq && !line) x.opened = o;
        if (c == 0) {
            x.mode = dq ? kDouble : sq ? kSingle : line ? kLine : kComment;
            if (dq || sq) {
                s.backslashes = run_ending_at(m.backslash, 63, 0);
                s.backslashes_before_cr = run_ending_at(m.backslash, 62, 0);
            }
            return true;
        }
        if ((c & (line ? maybe_spliced : m.newline)) != 0) return false;
        from = ~(c | (c - 1));
    }
}

}  // namespace tolven::TOLVEN_ISA
