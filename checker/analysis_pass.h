// The analysis pass: the events of ordinary text through the packed
// counters, and through the full rules where counting is not all they do.
#pragma once

#include <cstddef>
#include <cstdint>

#include "analysis_rules.h"
#include "block_bits.h"
#include "hot_state.h"
#include "isa_namespace.h"
#include "quick_counts.h"
#include "scan_state.h"
#include "sink.h"

namespace tolven::TOLVEN_ISA {

// An event that needs the full rules, with the state up to date. `here[1]`
// is read only when `more` says it is part of the stream.
[[gnu::noinline, gnu::flatten]] inline void slow_event(scanstate& s, Sink& out,
                                                       const std::uint8_t* here, int c, bool more) {
    count_balance(s, c);
    apply_rules(s, c, here[-1], here[-2], here[-3], out);
    if (s.forlook && more) settle_for(s, here[1]);
}

// Takes the events among `events` of a block walked in full
// (block_walk.h), p = d + base, d[0, n) being the buffer, in order. The
// line number is h.lineno with the newlines of `newline` below bit
// `counted` in it; before each event that needs the full rules it is
// brought up to that event, and `counted` with it.
[[gnu::always_inline]] inline void take_events(scanstate& s, Hot& h, Sink& out,
                                               const std::uint8_t* p, std::uint64_t events,
                                               std::uint64_t newline, unsigned& counted,
                                               std::size_t base, std::size_t n) {
    QuickCounts quick = h.quick;
    if (quick.big()) quick.store(s), quick.load(s);
    for (; events != 0; events &= events - 1) {
        const unsigned e = first(events);
        const int c = p[e];
        if (quick.step(c)) continue;

        h.lineno += count(newline & below(e) & ~below(counted));
        counted = e;
        h.quick = quick;
        h.store<true>(s);
        slow_event(s, out, p + e, c, base + e + 1 < n);
        h.load<true>(s);
        quick = h.quick;
    }
    h.quick = quick;
}

}  // namespace tolven::TOLVEN_ISA
