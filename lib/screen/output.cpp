// Window text output and scrolling, and the screen-level center.
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "screen/wintable.h"
#include "zenfold/pc/services.h"
#include "zenfold/pc/text_screen.h"
#include "zenfold/screen.h"

namespace zf {

using scr::table;
using scr::WindowSlot;

namespace {

// wgotoxy, telling whether the window could be brought to the top (it
// always can unless the scratch image cannot be had; then nothing moves).
bool move_cursor(int w, int row, int col) {
    if (!scr::to_top(w)) return false;
    WindowSlot& s = table.slot[w];
    s.row = row;
    s.col = col;
    scr::cursor_step(w);
    return true;
}

// The screen rows of the scrolling region from inner row `from` down to
// its bottom line, kept inside the inner area, so that a region that
// wsetscroll set beyond the last inner row never scrolls anything outside
// the window. False: no rows.
bool region_rows(const WindowSlot& s, int from, int* first, int* last) {
    const int b = s.hasborder;
    const int last_inner = s.bottom - s.top - 2 * b;
    int lo = from < 0 ? 0 : from;
    int hi = s.scrbot > last_inner ? last_inner : s.scrbot;
    if (lo > hi) return false;
    *first = s.top + b + lo;
    *last = s.top + b + hi;
    return true;
}

// Down one line within the region: scroll on its bottom line, else move.
void next_line(int w) {
    WindowSlot& s = table.slot[w];
    if (s.row == s.scrbot)
        wscroll(w, 0, 1);
    else
        ++s.row;
}

// winsert (direction 1, the cursor to the row) and wdelete (direction 0):
// the region's lines from `row` to its bottom line scroll by `count`. The
// row counts from the inner area's top, as every other row argument of the
// window operations (and winsert's cursor) does, also in a region that
// starts lower. A row outside the region (above scrtop or below scrbot)
// returns -1 and draws nothing, so nothing is ever drawn outside the region
// (a row below a frozen bottom line would otherwise hand the scroll an
// upside-down rectangle).
int scroll_lines_at(int w, int row, int count, int direction, bool cursor) {
    if (!scr::open_handle(w)) return -1;
    WindowSlot& s = table.slot[w];
    if (row < 0 || row > wrows(w)) return -1;
    if (row < s.scrtop || row > s.scrbot) return -1;
    if (!scr::to_top(w)) return -1;
    int first, last;
    if (region_rows(s, row, &first, &last))
        scr::scroll_step(first, s.left + s.hasborder, last, s.right - s.hasborder, direction, count,
                         s.textattr);
    if (cursor) move_cursor(w, row, 0);
    return 0;
}

}  // namespace

void wgotoxy(int w, int row, int col) {
    move_cursor(w, row, col);
}

int wputs(int w, const char* str) {
    if (!scr::open_handle(w)) return -1;
    WindowSlot& s = table.slot[w];
    if (!move_cursor(w, s.row, s.col)) return -1;  // covered and could not be lifted
    const int last_col = wcols(w);
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(str); *p; ++p) {
        switch (*p) {
            case 9:
                if (s.col > last_col - 8)
                    s.col = 0;
                else
                    s.col += 8;
                move_cursor(w, s.row, s.col);
                break;
            case 10:
                s.col = 0;
                next_line(w);
                move_cursor(w, s.row, s.col);
                break;
            case 12:
                wcls(w);
                break;
            case 13:
                s.col = 0;
                move_cursor(w, s.row, s.col);
                break;
            default:
                vputc(*p, s.textattr);
                if (s.col == last_col) {
                    s.col = 0;
                    next_line(w);
                    move_cursor(w, s.row, s.col);
                } else {
                    ++s.col;
                }
                break;
        }
    }
    move_cursor(w, s.row, s.col);
    return 0;
}

void wprintf(int w, const char* format, ...) {
    // The 80-byte formatting buffer, from the heap for this call. When it
    // cannot be obtained nothing is written. A result longer than 79
    // characters is cut at 79, so that a long format can never write past
    // the buffer, and the first 79 are written.
    constexpr std::size_t kBuffer = 80;
    auto* buffer = static_cast<char*>(pc::halloc(kBuffer));
    if (buffer == nullptr) return;
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, kBuffer, format, args);
    va_end(args);
    wputs(w, buffer);
    pc::hfree(buffer);
}

int wputat(int w, int row, int col, const char* str) {
    wgotoxy(w, row, col);
    return wputs(w, str);
}

void wputch(int w, int ch) {
    if (!scr::open_handle(w)) return;
    WindowSlot& s = table.slot[w];
    if ((ch & 0xFF) == 8) {
        move_cursor(w, s.row, s.col - 1);
        return;
    }
    if (!move_cursor(w, s.row, s.col)) return;
    vputc(ch, s.textattr);
    ++s.col;
}

void wscroll(int w, int direction, int lines) {
    if (!scr::to_top(w)) return;
    const WindowSlot& s = table.slot[w];
    int first, last;
    if (region_rows(s, s.scrtop, &first, &last))
        scr::scroll_step(first, s.left + s.hasborder, last, s.right - s.hasborder, direction, lines,
                         s.textattr);
}

void wcls(int w) {
    if (!scr::open_handle(w)) return;
    wscroll(w, 0, 0);
    wgotoxy(w, table.slot[w].scrtop, 0);
}

void whome(int w) {
    if (!scr::open_handle(w)) return;
    wgotoxy(w, table.slot[w].scrtop, 0);
}

void wsetscroll(int w, int top, int bottom) {
    if (!scr::open_handle(w)) return;
    table.slot[w].scrtop = top;
    table.slot[w].scrbot = bottom;
}

int winsert(int w, int row, int count) {
    return scroll_lines_at(w, row, count, 1, true);
}

int wdelete(int w, int row, int count) {
    return scroll_lines_at(w, row, count, 0, false);
}

int wblank(int w, int row) {
    wdelete(w, row, 1);
    return winsert(w, row, 1);
}

int wcenter(int w, int row, const char* str) {
    if (!scr::open_handle(w)) return -1;
    const int len = static_cast<int>(std::strlen(str));
    wgotoxy(w, row, (wcols(w) - len) / 2 + 1);
    return wputs(w, str);
}

int wcputs(int w, const char* str, int attr) {
    wsetcolor(w, attr, attr);
    return wputs(w, str);
}

void center(int row, const char* str, int attr) {
    const int len = static_cast<int>(std::strlen(str));
    gotoxy(row, (pc::kScreenColumns - len) / 2 - 1);
    vputs(str, attr);
}

}  // namespace zf
