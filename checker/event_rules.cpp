// The kept events through the same quick counting and full rules as the
// analysis pass of the block scan.
#define TOLVEN_ISA portable

#include "event_rules.h"

#include "analysis_rules.h"
#include "block_variants.h"
#include "quick_counts.h"

namespace tolven {

namespace {

// A byte that is no name character, in place of the bytes around an event.
constexpr int kNotName = 0;

}  // namespace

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
            // Kept only where "for" stands alone, with no name character
            // before or after it.
            portable::apply_rules(s, 'r', 'o', 'f', kNotName, out);
            portable::settle_for(s, kNotName);
        } else {
            portable::count_balance(s, c);
            // The rules look at the bytes before only for an "r".
            portable::apply_rules(s, c, kNotName, kNotName, kNotName, out);
        }
        quick.load(s);
    }
    quick.store(s);
    kept.replay(out, line_base, at);
}

}  // namespace tolven
