// DOS direct console output. A printable code takes the attribute already
// in its cell, as the BIOS teletype does in text mode; lines that scroll in
// are blank in 07h.
#include <algorithm>

#include "pc/machine.h"

namespace pc {
namespace {

void line_feed(Machine& m) {
    if (m.cur_row < 24) {
        ++m.cur_row;
    } else if (m.cur_row == 24) {
        std::copy_n(m.vram.begin() + 160, 24 * 160, m.vram.begin());
        for (int c = 0; c < 80; ++c) {
            m.vram[24 * 160 + c * 2] = 0x20;
            m.vram[24 * 160 + c * 2 + 1] = 0x07;
        }
    }
    // Below the screen (a parked cursor) nothing scrolls.
}

}  // namespace

void console_out(std::uint8_t ch) {
    Machine& m = machine();
    m.console_log += static_cast<char>(ch);
    switch (ch) {
        case '\r':
            m.cur_col = 0;
            break;
        case '\n':
            line_feed(m);
            break;
        case '\b':
            if (m.cur_col > 0) --m.cur_col;
            break;
        case 7:
            ++m.bells;
            host().bell();
            break;
        default:
            if (m.cur_col >= 80) {
                m.cur_col = 0;
                line_feed(m);
            }
            if (m.cur_row < 25) m.vram[m.cur_row * 160 + m.cur_col * 2] = ch;
            if (++m.cur_col >= 80) {
                m.cur_col = 0;
                line_feed(m);
            }
            break;
    }
}

}  // namespace pc
