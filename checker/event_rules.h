// The analysis rules over the events a collecting scan kept.
#pragma once

#include <cstdint>

#include "scan_state.h"
#include "sink.h"

namespace tolven {

// Takes the events `kept` holds from `at` on (see Pass::collect) through the
// analysis rules, as the analysis pass takes them in the scan, and puts the
// messages kept among them into `out` in their order. Event lines are
// counted from `line_base`. `s` holds the analysis state before the first
// event and is left with the state after the last; its lineno is left at
// the last message's line.
void apply_events(scanstate& s, const Sink& kept, Sink::Position at, std::int64_t line_base,
                  Sink& out);

}  // namespace tolven
