// Putting the terminal back however the program ends: the bytes and modes
// that undo the session are kept ready for signal handlers, which may only
// write() and tcsetattr().
#pragma once
#include <string_view>

struct termios;

namespace pc::term {

// What restores the terminal on `fd`: the shell's modes (nullptr: none
// known) and the bytes that leave the session.
void arm_restore(int fd, const termios* modes, std::string_view bytes);
void disarm_restore();
// Arms again what disarm_restore() left (the terminal handed to a command
// and taken back).
void rearm_restore();
// Bytes that undo a mode set after arming (the keyboard's), put before the
// ones armed.
void prepend_restore(std::string_view bytes);
// A note for stderr once the terminal is restored (the printer's).
void set_exit_note(std::string_view note);
// Runs in the handler once the terminal is restored (the sound capture's
// end); it may only do what a signal handler may. nullptr: none.
void set_signal_hook(void (*hook)());
// The same for the recording of the run (ZENFOLD_RECORD), beside the first.
void set_recording_hook(void (*hook)());
// Runs first once the terminal is restored: shows what standard output and
// error held back (output_capture.h) and gives fds 1 and 2 back.
void set_output_hook(void (*hook)());

// Handlers for interrupt, termination, hang-up and fatal signals that
// restore the terminal, write the note and end the program by the signal
// (SIGSEGV from a stack overflow too: they run on a stack of their own),
// and for an exception nobody caught, which restores it and then aborts.
void install_signal_handlers();
void remove_signal_handlers();

}  // namespace pc::term
