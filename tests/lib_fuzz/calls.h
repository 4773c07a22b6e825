// The routines of zenfold/c.h as calls the fuzzer can make, in three
// tables by area. Each call reads its arguments from the input, makes the
// call and tells the session what it opened or closed.
#pragma once
#include <span>

#include "call_input.h"
#include "session.h"
#include "zenfold/pc/headless.h"

namespace lib_fuzz {

struct Call {
    const char* name;
    // Draws at the cursor, or anywhere on the screen outside windows: left
    // out in window mode.
    bool on_screen;
    void (*run)(CallInput& in, Session& s);
};

extern const std::span<const Call> screen_calls;   // video, windows, labels, output, stacking
extern const std::span<const Call> input_calls;    // queries, fields, pick list, cursor, menus
extern const std::span<const Call> service_calls;  // speaker, clock, calendar, printer, strings,
                                                   // directories

// Runs one call chosen by the input; false when the key script ran dry
// inside it, which ends the sequence.
bool run_call(CallInput& in, Session& s);

// Empties the find-data block the directory calls share.
void forget_search();

// Runs a routine that reads keys: the key readers are called by their zf
// names, which the zf_ ones wrap one to one, since a zf_ routine turns the
// host's dry-script exception into the program's exit.
template <typename F>
void reading_keys(Session& s, F f) {
    try {
        f();
    } catch (const pc::ScriptExhausted&) {
        s.cut_short = true;
    }
}

}  // namespace lib_fuzz
