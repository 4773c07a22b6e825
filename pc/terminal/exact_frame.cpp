// Frames in the PC's exact colours, written by the host: the cells that
// differ from what the terminal shows, each run placed once, then the
// cursor. Curses' idea of the screen is then stale, so its own next update
// (the size notice, the host's question) repaints the whole terminal.
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "pc/terminal/session.h"
#include "pc/terminal/styled_text.h"
#include "pc/terminal/terminfo_caps.h"

namespace pc::term {
namespace {

// Unchanged cells up to this many are written again rather than jumped.
constexpr int kRewriteGap = 3;

std::string move_to(std::string& cup, int row, int col) {
    if (cup.empty()) cup = capability("cup");
    return strip_padding(tparm(const_cast<char*>(cup.c_str()), row, col));
}

bool write_all(int fd, const std::string& bytes) {
    for (std::size_t at = 0; at < bytes.size();) {
        const ssize_t put = write(fd, bytes.data() + at, bytes.size() - at);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return false;
        at += static_cast<std::size_t>(put);
    }
    return true;
}

}  // namespace

bool Terminal::Impl::present_exact(const ScreenPicture& p) {
    if (!exact_text) exact_text = std::make_unique<StyledText>(true);
    StyledText& text = *exact_text;
    std::string out, cup;
    if (!valid) {
        out += capability("clear");
        text.forget();  // curses may have drawn since
    }
    int at_row = -1, at_col = -1;  // the terminal's cursor, -1 unknown
    const auto cell_at = [&](int r, int c) {
        const std::uint8_t* src = p.cells + (r * kFrameCols + c) * 2;
        cchar_t cc;
        style_cell(glyphs[src[0]], src[1], p, palette, pairs, &cc);
        text.add(out, cc);
    };
    for (int r = 0; r < kFrameRows; ++r) {
        const std::uint8_t* src = p.cells + r * kFrameCols * 2;
        std::uint8_t* was = shown.data() + r * kFrameCols * 2;
        if (valid && std::memcmp(src, was, kFrameCols * 2) == 0) continue;
        for (int c = 0; c < kFrameCols; ++c) {
            if (valid && std::memcmp(src + 2 * c, was + 2 * c, 2) == 0) continue;
            if (at_row == r && c > at_col && c - at_col <= kRewriteGap) {
                for (int between = at_col; between < c; ++between) cell_at(r, between);
            } else if (at_row != r || at_col != c) {
                out += move_to(cup, top + r, left + c);
            }
            cell_at(r, c);
            at_row = r, at_col = c + 1;
            // At the terminal's last column the cursor waits to wrap.
            if (left + c + 1 >= COLS) at_row = -1;
        }
        std::memcpy(was, src, kFrameCols * 2);
    }
    const bool changed = !out.empty();
    if (changed) text.end(out);
    valid = true;
    shown_mode = p.mode;
    shown_blink = p.blink;

    const CursorShape& cursor = p.cursor;
    const bool visible = cursor.visible;
    const bool block = cursor.block();
    const int vis = !visible ? 0 : (block && !shape_caps) ? 2 : 1;
    const int shape = block ? 1 : 3;  // blinking block, blinking underline
    const bool moved = visible && (p.cursor_row != cursor_row || p.cursor_col != cursor_col);
    if (!changed && vis == cursor_vis && !moved && (!visible || shape == cursor_shape))
        return false;

    if (vis == 0 && cursor_vis != 0) curs_set(0);
    if (visible) {
        // Where the last cell written left it, the cursor already is.
        if (at_row != p.cursor_row || at_col != p.cursor_col)
            out += move_to(cup, top + p.cursor_row, left + p.cursor_col);
        cursor_row = p.cursor_row, cursor_col = p.cursor_col;
        if (shape_caps && shape != cursor_shape) {
            out += strip_padding(tparm(const_cast<char*>(capability("Ss").c_str()), shape));
            cursor_shape = shape;
        }
    } else {
        cursor_row = cursor_col = -1;
    }
    write_all(out_fd, out);
    clearok(curscr, TRUE);
    if (vis != 0 && vis != cursor_vis) curs_set(vis);
    cursor_vis = vis;
    return true;
}

}  // namespace pc::term
