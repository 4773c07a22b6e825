// Separators whose ends join a border of the same style, new
// borders, and labels on a window's top and bottom border.
#include <cstring>

#include "common/cursor_park.h"
#include "screen/boxes.h"
#include "screen/wintable.h"
#include "zenfold/screen.h"

namespace zf {

using scr::table;
using scr::WindowSlot;

namespace {

// Runs draw() with the default border attribute set to w's bordattr and
// puts the previous value back afterwards.
template <typename Draw>
void in_border_attr(const WindowSlot& s, Draw draw) {
    const int saved = table.defbord;
    table.defbord = s.bordattr;
    draw();
    table.defbord = saved;
}

void label(int w, const char* str, int position, bool title) {
    if (!scr::to_top(w)) return;
    const WindowSlot& s = table.slot[w];
    if (s.hasborder == 0) return;
    const int len = static_cast<int>(std::strlen(str));
    int col;
    if (position == 2)
        col = s.right - 2 - len;
    else if (position == 1)
        col = s.left + 2;
    else
        col = s.left + (wcols(w) + 3 - len) / 2;
    gotoxy(title ? s.top : s.bottom, col);
    vputs(str, s.bordattr);
    internal::park_cursor();
}

}  // namespace

// A line that is not on the screen, or runs backwards, is not drawn.
void hline(int row, int left, int right, int style) {
    if (!scr::on_screen(row, left, row, right)) return;
    const scr::LineChars l = scr::hline_chars(style);
    const int attr = table.defbord;
    gotoxy(row, left);
    vputc(l.first, attr);
    for (int i = 0; i < right - left - 1; ++i) vputc(l.middle, attr);
    vputc(l.last, attr);
}

void vline(int col, int top, int bottom, int style) {
    if (!scr::on_screen(top, col, bottom, col)) return;
    const scr::LineChars l = scr::vline_chars(style);
    const int attr = table.defbord;
    gotoxy(top, col);
    vputc(l.first, attr);
    for (int r = top + 1; r <= bottom - 1; ++r) {
        gotoxy(r, col);
        vputc(l.middle, attr);
    }
    gotoxy(bottom, col);
    vputc(l.last, attr);
}

// A separator goes on one of the window's inner rows or columns; any other
// would be drawn outside the window. So would the second end of a
// horizontal one in a window one column wide.
void whline(int w, int row) {
    if (!scr::open_handle(w) || row < 0 || row > wrows(w)) return;
    if (table.slot[w].left == table.slot[w].right || !scr::to_top(w)) return;
    const WindowSlot& s = table.slot[w];
    in_border_attr(s, [&] { hline(s.top + row + s.hasborder, s.left, s.right, s.style); });
}

void wvline(int w, int col) {
    if (!scr::open_handle(w) || col < 0 || col > wcols(w) || !scr::to_top(w)) return;
    const WindowSlot& s = table.slot[w];
    in_border_attr(s, [&] { vline(s.left + col + s.hasborder, s.top, s.bottom, s.style); });
}

int wborder(int w, int style) {
    if (!scr::to_top(w)) return -1;
    WindowSlot& s = table.slot[w];
    if (s.hasborder == 0) return -1;
    s.style = style;
    in_border_attr(s, [&] { drawbox(s.top, s.left, s.bottom, s.right, style); });
    return 1;
}

void wtitle(int w, const char* str, int position) {
    label(w, str, position, true);
}

void wmessage(int w, const char* str, int position) {
    label(w, str, position, false);
}

}  // namespace zf
