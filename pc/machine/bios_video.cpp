// BIOS video services on page 0 of the 80 x 25 text screen.
#include <algorithm>

#include "pc/machine/machine.h"
#include "zenfold/pc/text_screen.h"

namespace pc {
namespace {

void scroll(Machine& m, bool up, int lines, std::uint8_t attr, int top, int left, int bottom,
            int right) {
    bottom = std::min(bottom, kLastRow);
    right = std::min(right, kLastColumn);
    if (top > bottom || left > right) return;
    const int height = bottom - top + 1;
    if (lines == 0 || lines >= height) lines = height;  // blank the whole rectangle
    auto cell = [&](int r, int c) { return &m.vram[r * kRowBytes + c * 2]; };
    const int width_bytes = (right - left + 1) * 2;
    if (up) {
        for (int r = top; r + lines <= bottom; ++r)
            std::copy_n(cell(r + lines, left), width_bytes, cell(r, left));
    } else {
        for (int r = bottom; r - lines >= top; --r)
            std::copy_n(cell(r - lines, left), width_bytes, cell(r, left));
    }
    const int first = up ? bottom - lines + 1 : top;
    for (int r = first; r < first + lines; ++r)
        for (int c = left; c <= right; ++c) {
            cell(r, c)[0] = 0x20;
            cell(r, c)[1] = attr;
        }
}

std::uint8_t* cell_at_cursor(Machine& m) {
    const detail::FastVideo& v = video_cursor();
    if (v.row >= kScreenRows || v.col >= kScreenColumns) return nullptr;
    return &m.vram[v.row * kRowBytes + v.col * 2];
}

// 00h: the modes of the adapter the display has; others are refused.
void set_mode(Machine& m, std::uint8_t al) {
    const int mode = al & 0x7F;
    const bool ok = m.mode == 7 ? mode == 7 : (mode == 2 || mode == 3);
    if (!ok) return;
    m.mode = mode;
    video_cursor().row = video_cursor().col = 0;
    video_cursor().start = m.mode == 7 ? 11 : 6;
    video_cursor().end = m.mode == 7 ? 12 : 7;
    if (al & 0x80) return;  // keep the screen
    for (int i = 0; i < Machine::kCells; ++i) m.vram[2 * i] = 0x20, m.vram[2 * i + 1] = 0x07;
}

// 13h: CX characters from ES:BP at DH:DL; AL bit 1: character and
// attribute pairs, bit 0: the cursor moves to the end.
void write_string(Machine& m, Regs& r) {
    const auto* s = static_cast<const std::uint8_t*>(r.far);
    if (!s) return;
    detail::FastVideo& v = video_cursor();
    const int row = v.row, col = v.col;
    v.row = r.dh, v.col = r.dl;
    const bool pairs = r.al & 2;
    for (int i = 0; i < r.cx(); ++i) {
        const std::uint8_t ch = pairs ? s[2 * i] : s[i];
        const std::uint8_t attr = pairs ? s[2 * i + 1] : r.bl;
        if (ch == '\r' || ch == '\n' || ch == '\b' || ch == 7) {
            console_out(ch);
            continue;
        }
        if (v.col >= kScreenColumns) {
            v.col = 0;
            console_out('\n');
        }
        if (std::uint8_t* c = cell_at_cursor(m)) c[1] = attr;
        console_out(ch);
    }
    if (!(r.al & 1)) v.row = row, v.col = col;
}

}  // namespace

void bios_video(Regs& r) {
    Machine& m = machine();
    if (r.ah == 0x00) {
        set_mode(m, r.al);
    } else if (r.ah == 0x05 || (r.ah == 0x10 && r.al != 0x03)) {
        // Page 0 is the only page; the palette registers are fixed.
    } else if (r.ah == 0x08) {
        if (const std::uint8_t* c = cell_at_cursor(m)) r.al = c[0], r.ah = c[1];
    } else if (r.ah == 0x0A) {
        if (std::uint8_t* c = cell_at_cursor(m)) {
            const int room = static_cast<int>(&m.vram[Machine::kCells * 2] - c) / 2;
            for (int n = 0; n < std::min<int>(r.cx(), room); ++n) c[2 * n] = r.al;
        }
    } else if (r.ah == 0x0E) {
        console_out(r.al);
    } else if (r.ah == 0x13) {
        write_string(m, r);
    } else if (r.ah == 0x10) {
        // 1003h: BL 1 blink, 0 intensity, as bit 5 of the mode register.
        m.mode_ctl = static_cast<std::uint8_t>(r.bl ? m.mode_ctl | 0x20 : m.mode_ctl & ~0x20);
    } else if (r.ah == 0x06 || r.ah == 0x07) {
        scroll(m, r.ah == 0x06, r.al, r.bh, r.ch, r.cl, r.dh, r.dl);
    } else if (r.ah == 0x01) {
        video_cursor().start = r.ch;
        video_cursor().end = r.cl;
    } else if (r.ah == 0x0F) {
        r.al = static_cast<std::uint8_t>(m.mode);
        r.ah = kScreenColumns;
        r.bh = 0;
    } else if (r.ah == 0x02 || r.ah == 0x03 || r.ah == 0x09) {
        int86(0x10, r);  // a program's first call: inline now that the host is in
    }
}

}  // namespace pc
