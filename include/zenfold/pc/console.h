// The C library's console routines as the emulated PC gives them: key
// input without echo, and standard output one byte at a time.
#pragma once

// Exported from the shared library, which hides everything else.
#pragma GCC visibility push(default)

namespace pc {

// The C library's unbuffered console input without echo: an extended key
// reads as 0 and then its scan code.
int getch();
// Key-waiting test; an idle host may sleep a few milliseconds in it.
int kbhit();
// The shift keys and locks as INT 16h function 12h gives them: the low
// byte the flags of 40:17h (Right Shift 1, Left Shift 2, Ctrl 4, Alt 8,
// Scroll, Num and Caps Lock on 10h, 20h, 40h, Insert on 80h), the high
// byte the keys held down (left Ctrl 1, left Alt 2, right Ctrl 4, right
// Alt 8, Scroll, Num and Caps Lock 10h, 20h, 40h, Sys Req 80h).
int shift_state();

// Waits for a key, or where the host has a mouse for a mouse event: true
// for a key, which getch then reads at once; false for the mouse, which
// INT 33h tells about. A host with no mouse returns true at once.
bool wait_input();
// A mouse button was pressed or the wheel turned since INT 33h last told:
// what a loop polling kbhit also looks at to answer the mouse.
bool mouse_waiting();

// The C library's standard output, one byte: the DOS console while
// standard output is the terminal, otherwise the redirected stream.
void stdout_putc(int ch);
// Whether standard output is the terminal, and so the DOS console.
bool stdout_is_console();
// Whether standard input is the terminal, and so reads the PC's keyboard.
bool stdin_is_console();

// C's system() for the program: the command runs on the real terminal and
// the screen comes back as it was. Null: nonzero when there is a command
// processor. The status as system() gives it, -1 with errno set.
int run_command(const char* command);

}  // namespace pc

#pragma GCC visibility pop
