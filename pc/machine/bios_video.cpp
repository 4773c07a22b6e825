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

}  // namespace

void bios_video(Regs& r) {
    Machine& m = machine();
    if (r.ah == 0x06 || r.ah == 0x07) {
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
