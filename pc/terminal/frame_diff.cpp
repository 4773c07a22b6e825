// The display side of the session: sends the rows of a frame that differ
// from what the terminal shows, then the cursor's place, visibility and shape.
#include <unistd.h>

#include <cstring>
#include <string>

#include "pc/terminal/cell_style.h"
#include "pc/terminal/session.h"
#include "pc/terminal/terminfo_caps.h"

namespace pc::term {

void Terminal::invalidate() {
    impl_->valid = false;
    impl_->cursor_vis = -1;
}

bool Terminal::present(const Frame& f) {
    Impl& t = *impl_;
    if (!t.sp || t.small) return false;
    t.select();
    if (f.mode != t.shown_mode || f.blink != t.shown_blink) t.valid = false;

    bool changed = false;
    cchar_t row[kFrameCols];
    for (int r = 0; r < kFrameRows; ++r) {
        const std::uint8_t* src = f.vram + r * kFrameCols * 2;
        std::uint8_t* was = t.shown.data() + r * kFrameCols * 2;
        if (t.valid && std::memcmp(src, was, kFrameCols * 2) == 0) continue;
        for (int c = 0; c < kFrameCols; ++c)
            style_cell(t.glyphs[src[2 * c]], src[2 * c + 1], f, t.palette, t.pairs, &row[c]);
        mvwadd_wchnstr(stdscr, r, 0, row, kFrameCols);
        std::memcpy(was, src, kFrameCols * 2);
        changed = true;
    }
    t.valid = true;
    t.shown_mode = f.mode;
    t.shown_blink = f.blink;

    const bool visible = !f.cursor_hidden && !(f.cursor_start & 0x20) && f.cursor_row >= 0 &&
                         f.cursor_row < kFrameRows && f.cursor_col >= 0 &&
                         f.cursor_col < kFrameCols;
    // A cursor of at least half the cell's scan lines (8 in colour, 14 in
    // mode 7) is a block; a start line past the end counts as one too.
    const int height = f.mode == 7 ? 14 : 8;
    const int start = f.cursor_start & 0x1F, end = f.cursor_end & 0x1F;
    const bool block = start > end || (end - start + 1) * 2 >= height;
    const int vis = !visible ? 0 : (block && !t.shape_caps) ? 2 : 1;
    const int shape = block ? 1 : 3;  // blinking block, blinking underline

    const bool moved = visible && (f.cursor_row != t.cursor_row || f.cursor_col != t.cursor_col);
    if (!changed && vis == t.cursor_vis && !moved && (!visible || shape == t.cursor_shape))
        return false;

    if (vis == 0 && t.cursor_vis != 0) curs_set(0);
    if (visible) {
        leaveok(stdscr, FALSE);
        wmove(stdscr, f.cursor_row, f.cursor_col);
        t.cursor_row = f.cursor_row, t.cursor_col = f.cursor_col;
        if (t.shape_caps && shape != t.cursor_shape) {
            // Straight to the terminal: curses has sent all it had.
            const std::string ss =
                strip_padding(tparm(const_cast<char*>(capability("Ss").c_str()), shape));
            if (write(t.out_fd, ss.data(), ss.size()) < 0) t.shape_caps = false;
            t.cursor_shape = shape;
        }
    } else {
        leaveok(stdscr, TRUE);
    }
    wnoutrefresh(stdscr);
    doupdate();
    if (vis != 0 && vis != t.cursor_vis) curs_set(vis);
    t.cursor_vis = vis;
    return true;
}

}  // namespace pc::term
