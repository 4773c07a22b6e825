// Standard input and output as the DOS console, shared by the stream
// calls and handle I/O on handles 0 and 1.
#pragma once
#include <cstddef>

namespace zf::dos {

// Standard output's bytes: through DOS console output while it is the
// terminal (LF as CR LF), otherwise the redirected stream's.
void console_write(const char* s, std::size_t n);

// Whether standard input is the terminal, and so the keyboard.
bool stdin_is_keyboard();
// Up to `count` bytes of the line typed, as DOS reads CON: no more than
// one line, its LF last; 0 at Ctrl-Z's end of file.
int console_read(char* buffer, unsigned count);

// Whether the program reopened standard input or output with freopen:
// then it is the file, whatever the host's descriptors were.
void stream_reopened(const void* stream);
bool reopened(const void* stream);

}  // namespace zf::dos
