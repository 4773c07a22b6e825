// The adapter's picture, and how attributes and the cursor look in it.
#include "pc/machine/screen_picture.h"

#include <algorithm>

#include "pc/machine/machine.h"

namespace pc {
namespace {

constexpr std::uint32_t kPalette[16] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

}  // namespace

std::uint32_t palette_rgb(int colour) {
    return kPalette[colour & 15];
}

ScreenPicture screen_picture() {
    const Machine& m = machine();
    const detail::FastVideo& c = video_cursor();
    ScreenPicture p;
    p.cells = m.vram.data();
    if (m.mouse.hidden == 0) {
        // The pointer as the driver draws it in text mode: the cell under
        // it through the two masks, never in video memory itself.
        Machine& w = machine();
        std::copy_n(m.vram.begin(), w.with_pointer.size(), w.with_pointer.begin());
        const int at = (m.mouse.y / 8 * kScreenColumns + m.mouse.x / 8) * 2;
        if (at >= 0 && at + 1 < static_cast<int>(w.with_pointer.size())) {
            const std::uint16_t cell = static_cast<std::uint16_t>(
                ((w.with_pointer[at] | w.with_pointer[at + 1] << 8) & m.mouse.screen_mask) ^
                m.mouse.cursor_mask);
            w.with_pointer[at] = static_cast<std::uint8_t>(cell & 0xFF);
            w.with_pointer[at + 1] = static_cast<std::uint8_t>(cell >> 8);
        }
        p.cells = w.with_pointer.data();
    }
    p.mode = m.mode;
    p.video_on = m.video_on();
    p.blink = (m.mode_ctl & 0x20) != 0;
    p.cursor_row = c.row, p.cursor_col = c.col;
    p.cursor = cursor_shape(m.mode, c.row, c.col, c.start, c.end);
    return p;
}

CursorShape cursor_shape(int mode, int row, int col, int start, int end) {
    CursorShape s;
    s.lines = mode == 7 ? 14 : 8;
    s.visible =
        !(start & 0x20) && row >= 0 && row < kScreenRows && col >= 0 && col < kScreenColumns;
    start &= 0x1F, end &= 0x1F;
    if (start > end) {
        s.top = 0, s.bottom = s.lines - 1;
    } else {
        s.top = std::min(start, s.lines - 1);
        s.bottom = std::min(end, s.lines - 1);
    }
    return s;
}

CellLook cell_look(int mode, std::uint8_t attr, bool blink) {
    const bool blinking = blink && (attr & 0x80);
    const bool bright_bg = !blink && (attr & 0x80);
    if (mode != 7) {
        const int bg = ((attr >> 4) & 7) | (bright_bg ? 8 : 0);
        return {static_cast<std::uint8_t>(attr & 0x0F), static_cast<std::uint8_t>(bg), false,
                blinking};
    }
    // The monochrome display knows blank, reverse, underlined and normal;
    // intensity brightens the light part of a normal cell only.
    const int fg = attr & 7, bg = (attr >> 4) & 7;
    if (fg == 0 && bg == 0) return {0, 0, false, false};
    if (fg == 0 && bg == 7)
        return {0, static_cast<std::uint8_t>(bright_bg ? 15 : 7), false, blinking};
    return {static_cast<std::uint8_t>((attr & 8) ? 15 : 7), 0, fg == 1 && bg == 0, blinking};
}

std::uint8_t monochrome_attribute(std::uint8_t attr) {
    int fg = attr & 7, bg = (attr >> 4) & 7;
    if (fg == 7)
        bg = 0;
    else if (fg == 0 && bg == 0) {
    } else if (fg == 0 || bg == 7)
        fg = 0, bg = 7;
    else
        fg = 7, bg = 0;
    return static_cast<std::uint8_t>((attr & 0x88) | bg << 4 | fg);
}

}  // namespace pc
