// Standard input through the DOS console while it is the terminal, as the
// PC's C runtime read CON: a whole line typed with DOS's editing and echo
// (INT 21h 3Fh on handle 0), then handed out a byte at a time to getchar,
// gets, fgets and scanf. Redirected, they read the stream.
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "capi/guard.h"
#include "common/module_reset.h"
#include "dos/console_streams.h"
#include "dos/dos_api.h"
#include "dos/video_alias.h"
#include "zenfold/dos/stdio.h"
#include "zenfold/pc/console.h"
#include "zenfold/pc/services.h"

using zf::capi::guarded;

namespace {

// DOS reads CON a line of up to 127 characters and its CR.
constexpr int kLineRoom = 128;

struct TypedText {
    std::string text;      // typed and not yet read, LF for each Enter
    std::size_t next = 0;  // the next byte to read
    bool at_end = false;   // Ctrl-Z was typed: one end of file, after the text
    bool eof_met = false;  // a read met that end: feof, until clearerr
};

TypedText& typed() {
    static TypedText t;
    return t;
}
const zf::internal::ModuleReset typed_reset([] { typed() = TypedText{}; });

// A stream reading the `n` bytes at `text` (n > 0); a temporary file
// where the C library has no memory streams.
std::FILE* text_stream(const char* text, std::size_t n) {
#if ZENFOLD_HAVE_FMEMOPEN
    return ::fmemopen(const_cast<char*>(text), n, "r");
#else
    std::FILE* f = std::tmpfile();
    if (f && (std::fwrite(text, 1, n, f) != n || std::fseek(f, 0, SEEK_SET) != 0)) {
        std::fclose(f);
        return nullptr;
    }
    return f;
#endif
}

bool console(std::FILE* f) {
    return f == stdin && !zf::dos::reopened(stdin) &&
           guarded([] { return pc::stdin_is_console(); });
}

// Another line from the keyboard, after what is left; false at Ctrl-Z's
// end of file (which it takes).
bool type_line() {
    TypedText& t = typed();
    if (t.at_end) {
        t.at_end = false;
        return false;
    }
    t.text.erase(0, t.next);
    t.next = 0;
    std::string line;
    bool read = false;
    guarded([&] {
        // As every key read: the far-pointer screen and the data area first.
        zf::dos::video_alias_step();
        pc::bios_data_sync(false);
        // CON by handle 0, as the runtime read it: one typed line and CR LF.
        std::uint8_t buffer[kLineRoom + 2];
        pc::Regs r;
        r.ah = 0x3F;
        r.set_bx(0);
        r.set_cx(sizeof buffer);
        r.far = buffer;
        pc::int86(0x21, r);
        read = !r.carry;
        if (read) line.assign(reinterpret_cast<const char*>(buffer), r.ax());
        pc::bios_data_keys(pc::kbhit() != 0);
        zf::dos::video_alias_step();
    });
    if (!read) return false;
    if (line.size() >= 2 && line.compare(line.size() - 2, 2, "\r\n") == 0)
        line.resize(line.size() - 2);
    const std::size_t ctrl_z = line.find('\x1A');
    if (ctrl_z != std::string::npos) {
        t.text += line.substr(0, ctrl_z);
        t.at_end = true;
        if (t.next == t.text.size()) return type_line();
    } else {
        t.text += line + '\n';
    }
    return true;
}

int next_byte() {
    TypedText& t = typed();
    if (t.next == t.text.size() && !type_line()) return t.eof_met = true, EOF;
    return static_cast<unsigned char>(t.text[t.next++]);
}

// Up to `size - 1` bytes of a line into `s`: fgets keeps its LF and
// leaves the rest of a longer line; gets (`whole`) drops both.
char* read_line(char* s, std::size_t size, bool whole) {
    if (!s || size == 0) return nullptr;
    std::size_t n = 0;
    int ch = 0;
    while (n + 1 < size) {
        ch = next_byte();
        if (ch == EOF) {
            if (n == 0) return nullptr;
            typed().at_end = true;  // for the next read, after this line
            break;
        }
        if (ch == '\n') {
            if (!whole) s[n++] = '\n';
            break;
        }
        s[n++] = static_cast<char>(ch);
    }
    s[n] = '\0';
    while (whole && ch != '\n' && ch != EOF) ch = next_byte();
    return s;
}

// scanf over what was typed: scanned from a stream of the text, and again
// with one more line while it ran out before its format did (the same
// text gives the same conversions), so it reads as many lines as it needs
// and leaves the rest for the next read.
int scan(const char* format, std::va_list args) {
    TypedText& t = typed();
    if (t.next == t.text.size() && !type_line()) return t.eof_met = true, EOF;
    for (;;) {
        const std::string rest = t.text.substr(t.next);
        std::FILE* f = text_stream(rest.data(), rest.size());
        if (!f) return EOF;
        std::va_list again;
        va_copy(again, args);
        const int n = std::vfscanf(f, format, again);
        va_end(again);
        const bool ran_out = std::feof(f) != 0;
        const long used = std::ftell(f);
        std::fclose(f);
        if (ran_out && type_line()) continue;
        if (used > 0) t.next += static_cast<std::size_t>(used);
        if (ran_out && n != EOF) t.at_end = true;  // the next read's
        return n;
    }
}

}  // namespace

namespace zf::dos {

bool stdin_is_keyboard() {
    return console(stdin);
}

int console_read(char* buffer, unsigned count) {
    TypedText& t = typed();
    if (t.next == t.text.size() && !type_line()) return t.eof_met = true, 0;
    unsigned n = 0;
    while (n < count && t.next < t.text.size()) {
        const char ch = t.text[t.next++];
        buffer[n++] = ch;
        if (ch == '\n') break;
    }
    return static_cast<int>(n);
}

}  // namespace zf::dos

extern "C" {

int zfdos_getchar(void) {
    return console(stdin) ? next_byte() : std::getchar();
}

int zfdos_fgetc(FILE* f) {
    return console(f) ? next_byte() : std::fgetc(f);
}

int zfdos_ungetc(int ch, FILE* f) {
    if (!console(f)) return std::ungetc(ch, f);
    if (ch == EOF) return EOF;
    TypedText& t = typed();
    if (t.next > 0)
        t.text[--t.next] = static_cast<char>(ch);
    else
        t.text.insert(t.text.begin(), static_cast<char>(ch));
    return ch & 0xFF;
}

// gets reads a whole line but keeps no more of it than `size` holds (what
// the compiler sees of the array; otherwise a console line's most).
char* zfdos_gets(char* s, size_t size) {
    if (size == static_cast<size_t>(-1)) size = kLineRoom;
    if (console(stdin)) return read_line(s, size, true);
    if (!s || size == 0 || !std::fgets(s, static_cast<int>(size < 65536 ? size : 65536), stdin))
        return nullptr;
    const std::size_t n = std::strlen(s);
    if (n > 0 && s[n - 1] == '\n') {
        s[n - 1] = '\0';
    } else {
        int ch;
        while ((ch = std::getchar()) != '\n' && ch != EOF) {
        }
    }
    return s;
}

char* zfdos_fgets(char* s, int size, FILE* f) {
    if (!console(f)) return std::fgets(s, size, f);
    return size > 0 ? read_line(s, static_cast<std::size_t>(size), false) : nullptr;
}

int zfdos_vscanf(const char* format, va_list args) {
    return console(stdin) ? scan(format, args) : std::vscanf(format, args);
}

int zfdos_scanf(const char* format, ...) {
    va_list args;
    va_start(args, format);
    const int n = zfdos_vscanf(format, args);
    va_end(args);
    return n;
}

int zfdos_vfscanf(FILE* f, const char* format, va_list args) {
    return console(f) ? scan(format, args) : std::vfscanf(f, format, args);
}

int zfdos_fscanf(FILE* f, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const int n = zfdos_vfscanf(f, format, args);
    va_end(args);
    return n;
}

// The end of the typed input, as feof(stdin) on CON told it after Ctrl-Z.
int zfdos_feof(FILE* f) {
    if (!console(f)) return std::feof(f);
    return typed().eof_met ? 1 : 0;
}

void zfdos_clearerr(FILE* f) {
    if (console(f)) typed().eof_met = false;
    std::clearerr(f);
}

// The old runtimes' fflush(stdin) threw away what was typed and not read.
int zfdos_fflush(FILE* f) {
    if (!console(f)) return std::fflush(f);
    typed() = TypedText{};
    return 0;
}

}  // extern "C"
