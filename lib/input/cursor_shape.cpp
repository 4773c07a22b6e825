// The hardware cursor's shape and position on page 0.
#include <cstdint>

#include "input/cursor_bios.h"
#include "zenfold/input.h"
#include "zenfold/pc/services.h"
#include "zenfold/screen.h"

namespace zf {
namespace {

void set_type(int start, int end) {
    pc::Regs r;
    r.ah = 0x01;
    r.ch = static_cast<std::uint8_t>(start);
    r.cl = static_cast<std::uint8_t>(end);
    pc::int86(0x10, r);
}

}  // namespace

void setcursor(int start, int end) {
    set_type(start, end);
}

void curnormal() {
    if (vmode() == 7) {
        set_type(12, 13);
    } else {
        set_type(6, 7);
    }
}

// Bit 5 of the start line tells the BIOS to show no cursor.
void curoff() {
    set_type(0x20, 0);
}

std::uint16_t cursor_word() {
    pc::Regs r;
    r.ah = 0x03;
    r.bh = 0;
    pc::int86(0x10, r);
    return r.dx();
}

void set_cursor_word(std::uint16_t position) {
    pc::Regs r;
    r.ah = 0x02;
    r.bh = 0;
    r.set_dx(position);
    pc::int86(0x10, r);
}

void getxy(int* row, int* col) {
    std::uint16_t position = cursor_word();
    *row = position >> 8;
    *col = position & 0xFF;
}

}  // namespace zf
