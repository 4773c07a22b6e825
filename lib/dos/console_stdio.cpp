// Standard output through the DOS console, for the old programs' printf,
// puts and the stream calls given stdout: unbuffered, at the cursor, LF as
// CR LF while it is the terminal. Other streams are the C library's.
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "capi/guard.h"
#include "dos/console_streams.h"
#include "dos/dos_api.h"
#include "dos/formatted.h"
#include "dos/video_alias.h"
#include "zenfold/dos/stdio.h"
#include "zenfold/pc/console.h"
#include "zenfold/pc/services.h"

using zf::capi::guarded;

namespace zf::dos {

void console_write(const char* s, std::size_t n) {
    if (reopened(stdout)) {
        std::fwrite(s, 1, n, stdout);
        return;
    }
    guarded([&] {
        // What the program wrote through a far pointer or into the data
        // area (the cursor at 40:50h) first, as every console call takes it.
        video_alias_step();
        pc::bios_data_sync(false);
        const bool console = pc::stdout_is_console();
        for (std::size_t i = 0; i < n; ++i) {
            if (s[i] == '\n' && console) pc::stdout_putc('\r');
            pc::stdout_putc(static_cast<unsigned char>(s[i]));
        }
    });
    video_alias_step();
}

}  // namespace zf::dos

namespace {

void out(const char* s, std::size_t n) {
    zf::dos::console_write(s, n);
}

}  // namespace

extern "C" {

int zfdos_vprintf(const char* format, va_list args) {
    std::string text;
    if (!zf::dos::formatted(format, args, text)) return -1;
    out(text.data(), text.size());
    return static_cast<int>(text.size());
}

int zfdos_printf(const char* format, ...) {
    va_list args;
    va_start(args, format);
    const int n = zfdos_vprintf(format, args);
    va_end(args);
    return n;
}

int zfdos_puts(const char* s) {
    int n = 0;
    while (s && s[n]) ++n;
    out(s, n);
    out("\n", 1);
    return 1;
}

int zfdos_putchar(int ch) {
    const char c = static_cast<char>(ch);
    out(&c, 1);
    return ch & 0xFF;
}

int zfdos_vfprintf(FILE* f, const char* format, va_list args) {
    if (f != stdout) return std::vfprintf(f, format, args);
    return zfdos_vprintf(format, args);
}

int zfdos_fprintf(FILE* f, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const int n = zfdos_vfprintf(f, format, args);
    va_end(args);
    return n;
}

int zfdos_fputs(const char* s, FILE* f) {
    if (f != stdout) return std::fputs(s, f);
    out(s, std::strlen(s));
    return 1;
}

int zfdos_fputc(int ch, FILE* f) {
    if (f != stdout) return std::fputc(ch, f);
    return zfdos_putchar(ch);
}

size_t zfdos_fwrite(const void* p, size_t size, size_t count, FILE* f) {
    if (f != stdout) return std::fwrite(p, size, count, f);
    const char* bytes = static_cast<const char*>(p);
    for (size_t i = 0; i < count; ++i, bytes += size) out(bytes, size);
    return count;
}

}  // extern "C"
