// Border boxes. The box and separator characters of each border style,
// and drawbox, which draws a box in the default border attribute.
#include "screen/boxes.h"

#include "screen/wintable.h"
#include "zenfold/screen.h"

namespace zf {

namespace scr {

// Values follow the field order of BoxChars: the four corners, then horizontal and vertical. Cases
// 1 to 4 are code page 437 line characters: 1 is single, 3 double, 2 has double horizontals with
// single sides, and 4 the reverse.
BoxChars box_chars(int style) {
    switch (style) {
        case 1:
            return {218, 191, 192, 217, 196, 179};
        case 2:
            return {213, 184, 212, 190, 205, 179};
        case 3:
            return {201, 187, 200, 188, 205, 186};
        case 4:
            return {214, 183, 211, 189, 196, 186};
        case 5:
            return {'+', '+', '+', '+', '-', '|'};
        default: {
            // Style 298 (0x12A) leaves 42, so all six characters are '*'.
            const int c = style & 0xFF;  // custom: the low byte everywhere
            return {c, c, c, c, c, c};
        }
    }
}

// The ends are tees whose upright stroke matches the vertical of box_chars for that style; the
// middle equals its horizontal.
LineChars hline_chars(int style) {
    switch (style) {
        case 1:
            return {195, 196, 180};
        case 2:
            return {198, 205, 181};
        case 3:
            return {204, 205, 185};
        case 4:
            return {199, 196, 182};
        case 5:
            return {'+', '-', '+'};
        default:
            return {style & 0xFF, style & 0xFF, style & 0xFF};
    }
}

// Here first is the top end and last the bottom one.
LineChars vline_chars(int style) {
    switch (style) {
        case 1:
            return {194, 179, 193};
        case 2:
            return {209, 179, 207};
        case 3:
            return {203, 186, 202};
        case 4:
            return {210, 186, 208};
        case 5:
            return {'+', '|', '+'};
        default:
            return {style & 0xFF, style & 0xFF, style & 0xFF};
    }
}

}  // namespace scr

void drawbox(int top, int left, int bottom, int right, int style) {
    if (!scr::on_screen(top, left, bottom, right)) return;  // nothing to draw on
    const scr::BoxChars b = scr::box_chars(style);
    // wborder swaps a window's own border attribute into defbord around this call, so it must be
    // read on each call.
    const int attr = scr::table.defbord;
    gotoxy(top, left);
    vputc(b.top_left, attr);
    // The corners take two columns: left 10 and right 20 leave 9 characters, for columns 11 to 19.
    for (int i = 0; i < right - left - 1; ++i) vputc(b.horizontal, attr);
    vputc(b.top_right, attr);
    // A box two rows high has no side rows, so this loop is skipped.
    for (int r = top + 1; r <= bottom - 1; ++r) {
        gotoxy(r, left);
        vputc(b.vertical, attr);
        gotoxy(r, right);
        vputc(b.vertical, attr);
    }
    gotoxy(bottom, left);
    vputc(b.bottom_left, attr);
    for (int i = 0; i < right - left - 1; ++i) vputc(b.horizontal, attr);
    vcell(b.bottom_right, attr);  // the cursor stays on the last corner
}

}  // namespace zf
