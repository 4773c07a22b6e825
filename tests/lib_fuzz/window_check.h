// The invariants the fuzzer sees after every call: the window table agrees
// with itself and with the windows the calls opened, and in window mode
// the screen outside all windows is the background.
#pragma once
#include "session.h"

namespace lib_fuzz {

// The count, the in-use slots, the stack's links and the open handles the
// session knows all agree, and every window lies on the screen.
void check_table(const Session& s);

// Every cell outside all open windows holds what it held before the first
// call.
void check_outside(const Session& s);

// With no window open, the screen is the background again.
void check_first_screen(const Session& s);

}  // namespace lib_fuzz
