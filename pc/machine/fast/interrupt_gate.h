// How the machine calls an interrupt handler a program set (INT 21h 25h):
// through the old-compiler layer, which keeps its pseudo-registers and the
// video mapping in step around the call. Not the fast path, but here for
// the same reason: this folder is the one part of the machine on the
// library's include path.
#pragma once
#include <csignal>

namespace pc::detail {

// Null until that layer sets it; the machine calls no handler without it.
using InterruptGate = void (*)(void* handler, int number);
extern InterruptGate interrupt_gate;
// Ctrl-Break was pressed (set from a signal handler while a program's
// break handler is set); the machine calls the handler at its next look
// at the keyboard.
extern volatile std::sig_atomic_t break_pressed;

}  // namespace pc::detail
