// BIOS video services on page 0 of the 80 x 25 text screen.
#include <algorithm>
#include <atomic>

#include "pc/machine.h"

namespace pc {
namespace {

void scroll(Machine& m, bool up, int lines, std::uint8_t attr, int top, int left, int bottom,
            int right) {
    bottom = std::min(bottom, 24);
    right = std::min(right, 79);
    if (top > bottom || left > right) return;
    const int height = bottom - top + 1;
    if (lines == 0 || lines >= height) lines = height;  // blank the whole rectangle
    auto cell = [&](int r, int c) { return &m.vram[r * 160 + c * 2]; };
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

// CX as two byte loads, the way callers store it: read as one word, the
// load would stall until the caller's two byte stores had retired.
int count_register(const Regs& r) {
    const int low = r.cl;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    return low | r.ch << 8;
}

}  // namespace

void bios_video(Regs& r) {
    Machine& m = machine();
    // Tested most-used first as plain branches: text output alternates
    // 03h, 09h and 02h, which a jump table predicts badly.
    if (r.ah == 0x09) {
        // Row after row from the cursor, never past the last cell.
        int at = m.cur_row * 80 + m.cur_col;
        for (int n = count_register(r); n > 0 && at < Machine::kCells; --n, ++at) {
            m.vram[2 * at] = r.al;
            m.vram[2 * at + 1] = r.bl;
        }
    } else if (r.ah == 0x02) {
        if (r.bh == 0) m.cur_row = r.dh, m.cur_col = r.dl;
    } else if (r.ah == 0x03) {
        r.dh = m.cur_row, r.dl = m.cur_col;
        r.ch = m.cur_start, r.cl = m.cur_end;
    } else if (r.ah == 0x06 || r.ah == 0x07) {
        scroll(m, r.ah == 0x06, r.al, r.bh, r.ch, r.cl, r.dh, r.dl);
    } else if (r.ah == 0x01) {
        m.cur_start = r.ch;
        m.cur_end = r.cl;
    } else if (r.ah == 0x0F) {
        r.al = static_cast<std::uint8_t>(m.mode);
        r.ah = 80;
        r.bh = 0;
    }
}

}  // namespace pc
