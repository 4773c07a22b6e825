// Console key input: unbuffered keys (an extended key as 0, then its scan
// code), one key pushed back, and line input with backspace editing.
#include <cstdarg>
#include <cstdio>
#include <string>

#include "dos/conio_screen.h"
#include "dos/dos_api.h"
#include "dos/key_bytes.h"

namespace {

// A line of at most `room` characters, echoed; Enter ends it.
std::string read_line(int room) {
    std::string line;
    for (;;) {
        int ch = zfdos_getch();
        if (ch == 0) {
            zfdos_getch();  // extended keys do not edit lines
            continue;
        }
        if (ch == '\r') break;
        if (ch == '\b') {
            if (!line.empty()) {
                line.pop_back();
                zfdos_cputs("\b \b");
            }
        } else if (static_cast<int>(line.size()) < room) {
            line += static_cast<char>(ch);
            zfdos_putch(ch);
        }
    }
    return line;
}

}  // namespace

extern "C" {

int zfdos_getch(void) {
    return zf::dos::next_key_byte();
}

int zfdos_getche(void) {
    const int ch = zfdos_getch();
    if (ch != 0) zfdos_putch(ch);
    return ch;
}

int zfdos_kbhit(void) {
    return zf::dos::key_byte_waiting() ? 1 : 0;
}

// One byte can wait pushed back, as on the PC.
int zfdos_ungetch(int ch) {
    if (zf::dos::has_unread_bytes() || ch < 0) return EOF;
    zf::dos::unread_key_bytes(ch & 0xFF);
    return ch & 0xFF;
}

// buffer[0] is the room; the count goes to buffer[1], the text from
// buffer[2] on, ended by a NUL.
char* zfdos_cgets(char* buffer) {
    if (!buffer) return nullptr;
    const int room = static_cast<unsigned char>(buffer[0]);
    const std::string line = read_line(room);
    line.copy(buffer + 2, line.size());
    buffer[2 + line.size()] = '\0';
    buffer[1] = static_cast<char>(line.size());
    return buffer + 2;
}

// Reads one echoed line and scans it.
int zfdos_cscanf(const char* format, ...) {
    const std::string line = read_line(254);
    std::va_list args;
    va_start(args, format);
    const int n = std::vsscanf(line.c_str(), format, args);
    va_end(args);
    return n;
}

}  // extern "C"
