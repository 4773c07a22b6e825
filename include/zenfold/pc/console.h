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

// The C library's standard output, one byte: the DOS console while
// standard output is the terminal, otherwise the redirected stream.
void stdout_putc(int ch);
// Whether standard output is the terminal, and so the DOS console.
bool stdout_is_console();

}  // namespace pc

#pragma GCC visibility pop
