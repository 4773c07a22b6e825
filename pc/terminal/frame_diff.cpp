// The display side of the session: sends the rows of a frame that differ
// from what the terminal shows, then the cursor's place, visibility and shape.
// The screen sits in the middle of a larger terminal, the rest blank.
#include <unistd.h>

#include <cstring>
#include <string>

#include "pc/terminal/cell_style.h"
#include "pc/terminal/session.h"
#include "pc/terminal/terminfo_caps.h"

namespace pc::term {

bool Terminal::present(const ScreenPicture& p) {
    Impl& t = *impl_;
    if (!t.sp || t.small) return false;
    t.select();
    if (p.mode != t.shown_mode || p.blink != t.shown_blink) t.valid = false;
    if (t.exact) return t.present_exact(p);

    bool changed = false;
    cchar_t row[kFrameCols];
    for (int r = 0; r < kFrameRows; ++r) {
        const std::uint8_t* src = p.cells + r * kFrameCols * 2;
        std::uint8_t* was = t.shown.data() + r * kFrameCols * 2;
        if (t.valid && std::memcmp(src, was, kFrameCols * 2) == 0) continue;
        for (int c = 0; c < kFrameCols; ++c)
            style_cell(t.glyphs[src[2 * c]], src[2 * c + 1], p, t.palette, t.pairs, &row[c]);
        mvwadd_wchnstr(stdscr, t.top + r, t.left, row, kFrameCols);
        std::memcpy(was, src, kFrameCols * 2);
        changed = true;
    }
    t.valid = true;
    t.shown_mode = p.mode;
    t.shown_blink = p.blink;

    const CursorShape& cursor = p.cursor;
    const bool visible = cursor.visible;
    const bool block = cursor.block();
    const int vis = !visible ? 0 : (block && !t.shape_caps) ? 2 : 1;
    const int shape = block ? 1 : 3;  // blinking block, blinking underline

    const bool moved = visible && (p.cursor_row != t.cursor_row || p.cursor_col != t.cursor_col);
    if (!changed && vis == t.cursor_vis && !moved && (!visible || shape == t.cursor_shape))
        return false;

    if (vis == 0 && t.cursor_vis != 0) curs_set(0);
    if (visible) {
        leaveok(stdscr, FALSE);
        wmove(stdscr, t.top + p.cursor_row, t.left + p.cursor_col);
        t.cursor_row = p.cursor_row, t.cursor_col = p.cursor_col;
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
