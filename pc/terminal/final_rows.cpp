// What the program left on the PC's screen, as text for the terminal's
// normal screen once the session has left the alternate one: on the PC what
// a program left stayed there when it ended.
#include <curses.h>

#include <string>

#include "pc/terminal/session.h"
#include "pc/terminal/styled_text.h"

namespace pc::term {
namespace {

bool blank_code(std::uint8_t code) {
    return code == 0 || code == ' ' || code == 255;
}

// A cell that shows nothing: a blank on black, not underlined.
bool empty_cell(const ScreenPicture& p, const std::uint8_t* cell) {
    const CellLook look = cell_look(p.mode, cell[1], p.blink);
    return blank_code(cell[0]) && look.bg == 0 && !look.underline;
}

}  // namespace

std::string Terminal::Impl::final_rows(const ScreenPicture& p) {
    if (!p.video_on) return {};
    int first = -1, last = -1;
    int ends[kFrameRows];  // columns up to the last cell that shows anything
    for (int r = 0; r < kFrameRows; ++r) {
        ends[r] = 0;
        for (int c = 0; c < kFrameCols; ++c)
            if (!empty_cell(p, p.cells + (r * kFrameCols + c) * 2)) ends[r] = c + 1;
        if (ends[r] > 0) {
            if (first < 0) first = r;
            last = r;
        }
    }
    if (first < 0) return {};
    // Blank rows down to the cursor's, so that what comes next starts there.
    if (p.cursor_row - 1 > last && p.cursor_row < kFrameRows) last = p.cursor_row - 1;

    StyledText text(exact);
    std::string out;
    for (int r = first; r <= last; ++r) {
        for (int c = 0; c < ends[r]; ++c) {
            const std::uint8_t* cell = p.cells + (r * kFrameCols + c) * 2;
            cchar_t cc;
            style_cell(glyphs[cell[0]], cell[1], p, palette, pairs, &cc);
            text.add(out, cc);
        }
        text.end(out);
        out += "\n";
    }
    return out;
}

}  // namespace pc::term
