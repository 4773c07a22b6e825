// Printer output through DOS, and the BIOS print screen.
#include <cstdarg>
#include <cstdint>
#include <cstdio>

#include "zenfold/pc/services.h"
#include "zenfold/pcserv.h"

namespace zf {

void lputc(int ch) {
    pc::Regs r;
    r.ah = 0x05;
    r.dl = static_cast<std::uint8_t>(ch);
    pc::int86(0x21, r);
}

void lputs(const char* s) {
    for (; *s != '\0'; ++s) {
        lputc(static_cast<unsigned char>(*s));
        if (*s == '\n') lputc('\r');
    }
}

void lprintf(const char* format, ...) {
    // One call prints at most 199 characters; longer output is cut there.
    char buffer[200];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    lputs(buffer);
}

void prtscreen() {
    pc::Regs r;
    pc::int86(0x05, r);
}

}  // namespace zf
