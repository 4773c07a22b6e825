// The collecting pass: the events of ordinary text are only kept, each
// with its line, for the rules to take later (event_rules.h).
#pragma once

#include <cstddef>
#include <cstdint>

#include "analysis_rules.h"
#include "block_bits.h"
#include "block_variants.h"
#include "isa_namespace.h"
#include "scan_state.h"
#include "sink.h"

namespace tolven::TOLVEN_ISA {

// Keeps the events among `events` of the block at p = d + base, d[0, n)
// being the buffer; `lineno` is the line of bit 0 less the newlines of
// `newline` below it. The "r" of "for" is kept, as kForEvent, only where
// the keyword stands alone; when the byte after it is not yet read,
// forlook waits for it.
inline void collect(scanstate& s, Sink& out, const std::uint8_t* p, std::uint64_t events,
                    std::int64_t lineno, std::uint64_t newline, std::size_t base, std::size_t n) {
    for (; events != 0; events &= events - 1) {
        const unsigned e = first(events);
        int c = p[e];
        if (c == 'r') {
            if (name_char(p[static_cast<int>(e) - 3])) continue;
            if (base + e + 1 >= n) {
                s.forlook = true;
                continue;
            }
            if (name_char(p[e + 1])) continue;
            c = kForEvent;
        }
        out.put_event(c, lineno + count(newline & below(e)));
    }
}

// A "for" that ended the piece before, settled by the byte `next` after it.
inline void collect_waiting_for(scanstate& s, Sink& out, int next) {
    s.forlook = false;
    if (!name_char(next)) out.put_event(kForEvent, s.lineno);
}

}  // namespace tolven::TOLVEN_ISA
