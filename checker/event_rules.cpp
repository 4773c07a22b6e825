// The kept events through the same quick counting and full rules as the
// analysis pass of the block scan.
#define TOLVEN_ISA portable

#include "event_rules.h"

#include "analysis_rules.h"
#include "block_variants.h"
#include "quick_counts.h"

namespace tolven {

void apply_events(scanstate& s, const Sink& kept, Sink::Position at, std::int64_t line_base,
                  Sink& out) {
    portable::QuickCounts quick(s);
    const std::size_t events = kept.events();
    std::size_t next_message = kept.next_mark_event(at);
    for (std::size_t i = at.event; i < events; ++i) {
        if (next_message <= i) {
            kept.replay(out, line_base, at, i);
            next_message = kept.next_mark_event(at);
        }
        // A field may outgrow its room only after 64 quick steps or more.
        if ((i - at.event) % 64 == 0 && quick.big()) quick.store(s), quick.load(s);
        const int c = kept.event_char(i);
        if (quick.step(c)) continue;
        quick.store(s);
        s.lineno = line_base + kept.event_line(i);
        if (c == kForEvent) {
            portable::apply_rules(s, 'r', 'o', 'f', 0, out);
            portable::settle_for(s, 0);  // the collecting pass saw no name character follow
        } else {
            portable::count_balance(s, c);
            portable::apply_rules(s, c, 0, 0, 0, out);
        }
        quick.load(s);
    }
    quick.store(s);
    kept.replay(out, line_base, at);
}

}  // namespace tolven
