// DOS handle functions: 3Fh read and 40h write, on the console while
// standard input and output are the terminal and on the program's open
// files otherwise, and 4Ch, the end of the program.
#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "pc/machine/machine.h"
#include "pc/portable/portable.h"

namespace pc {
namespace {

constexpr int kAccessDenied = 5, kInvalidHandle = 6;

void fail(Regs& r, int code) {
    r.carry = true;
    r.set_ax(static_cast<std::uint16_t>(code));
}

int dos_error() {
    return errno == EBADF ? kInvalidHandle : kAccessDenied;
}

// CON's line: typed with 0Ah's editing, then CR LF; a read takes what it
// has room for and the next read the rest.
int read_console(std::uint8_t* out, int count) {
    std::string& line = machine().con_line;
    if (line.empty()) {
        std::uint8_t b[2 + 128] = {128};
        dos_line_input(b);
        console_out('\n');
        line.assign(reinterpret_cast<const char*>(b + 2), b[1]);
        line += "\r\n";
    }
    const int n = count < static_cast<int>(line.size()) ? count : static_cast<int>(line.size());
    std::copy_n(line.begin(), n, out);
    line.erase(0, static_cast<std::size_t>(n));
    return n;
}

void read_handle(Regs& r) {
    auto* buffer = static_cast<std::uint8_t*>(r.far);
    const int count = r.cx();
    if (!buffer) return fail(r, kAccessDenied);
    if (r.bx() == 0 && host().stdin_is_console()) {
        r.set_ax(static_cast<std::uint16_t>(read_console(buffer, count)));
        return;
    }
    const auto got = ::read(r.bx(), buffer, static_cast<unsigned>(count));
    if (got < 0) return fail(r, dos_error());
    r.set_ax(static_cast<std::uint16_t>(got));
}

void write_handle(Regs& r) {
    const auto* buffer = static_cast<const std::uint8_t*>(r.far);
    const int count = r.cx();
    if (!buffer && count > 0) return fail(r, kAccessDenied);
    const int handle = r.bx();
    if (handle == 1 || (handle == 2 && host().stdout_is_console())) {
        // CON takes the bytes, Tab to the next stop of eight; redirected,
        // the file takes them as they are.
        const bool console = host().stdout_is_console();
        for (int i = 0; i < count; ++i)
            console ? dos_console_out(buffer[i]) : host().stdout_byte(buffer[i]);
        r.set_ax(static_cast<std::uint16_t>(count));
        return;
    }
    const auto put = ::write(handle, buffer, static_cast<unsigned>(count));
    if (put < 0) return fail(r, dos_error());
    r.set_ax(static_cast<std::uint16_t>(put));
}

}  // namespace

void dos_handle_call(Regs& r) {
    switch (r.ah) {
        case 0x3F:
            read_handle(r);
            break;
        case 0x40:
            write_handle(r);
            break;
        case 0x4C:
            // The exit handlers give the terminal back.
            std::exit(r.al);
        default:
            fail(r, 1);  // invalid function
            break;
    }
}

}  // namespace pc
