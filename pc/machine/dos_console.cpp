// DOS direct console output. A printable code takes the attribute already
// in its cell, as the BIOS teletype does in text mode; lines that scroll in
// are blank in 07h.
#include <algorithm>

#include "pc/machine/machine.h"
#include "zenfold/pc/text_screen.h"

namespace pc {
namespace {

void line_feed(Machine& m) {
    if (video_cursor().row < kLastRow) {
        ++video_cursor().row;
    } else if (video_cursor().row == kLastRow) {
        std::copy_n(m.vram.begin() + kRowBytes, kLastRow * kRowBytes, m.vram.begin());
        for (int c = 0; c < kScreenColumns; ++c) {
            m.vram[kLastRow * kRowBytes + c * 2] = 0x20;
            m.vram[kLastRow * kRowBytes + c * 2 + 1] = 0x07;
        }
    }
    // Below the screen (a parked cursor) nothing scrolls.
}

}  // namespace

void console_out(std::uint8_t ch) {
    Machine& m = machine();
    switch (ch) {
        case '\r':
            video_cursor().col = 0;
            break;
        case '\n':
            line_feed(m);
            break;
        case '\b':
            if (video_cursor().col > 0) --video_cursor().col;
            break;
        case 7:
            break;
        default:
            if (video_cursor().col >= kScreenColumns) {
                video_cursor().col = 0;
                line_feed(m);
            }
            if (video_cursor().row < kScreenRows)
                m.vram[video_cursor().row * kRowBytes + video_cursor().col * 2] = ch;
            if (++video_cursor().col >= kScreenColumns) {
                video_cursor().col = 0;
                line_feed(m);
            }
            break;
    }
    host().console_byte(ch);
}

// DOS's own console output (02h, 09h, writes to CON) expands Tab to spaces
// up to the next column of eight; the direct output and the BIOS teletype
// show its character.
void dos_console_out(std::uint8_t ch) {
    if (ch != '\t') return console_out(ch);
    do console_out(' ');
    while (video_cursor().col % 8 != 0 && video_cursor().row < kScreenRows);
}

}  // namespace pc
