// Window text output and scrolling, and the screen-level center.
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "pc/services.h"
#include "screen/wintable.h"
#include "zenfold/screen.h"

namespace zf {

using scr::Slot;
using scr::table;

namespace {

// wgotoxy, telling whether the window could be brought to the top (it
// always can unless the scratch image cannot be had; then nothing moves).
bool go(int w, int row, int col) {
    if (!scr::to_top(w)) return false;
    Slot& s = table.slot[w];
    s.row = row;
    s.col = col;
    scr::cursor_step(w);
    return true;
}

// The screen rows of the scrolling region from inner row `from` down to
// its bottom line. Not a step but a guard: the rows are kept
// inside the inner area, so a region that wsetscroll set beyond the last
// inner row never scrolls anything outside the window. False: no rows.
bool region_rows(const Slot& s, int from, int* first, int* last) {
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
    Slot& s = table.slot[w];
    if (s.row == s.scrbot)
        wscroll(w, 0, 1);
    else
        ++s.row;
}

// winsert and wdelete. Our choice for a region that
// does not start at inner row 0: row counts from the inner area's top, as
// every other row argument of the window operations (and winsert's cursor)
// does, so the scrolled rectangle runs from inner row `row` to the region's
// bottom line. A row outside the region (above scrtop or below scrbot)
// returns -1 and draws nothing, so nothing is ever drawn outside the region
// (a row below a frozen bottom line would otherwise hand the scroll an
// upside-down rectangle). For a region that starts at row 0 and a row inside
// it, this is the plain algorithm.
int insdel(int w, int row, int count, int direction, bool cursor) {
    if (!scr::open_handle(w)) return -1;
    Slot& s = table.slot[w];
    if (row < 0 || row > wrows(w)) return -1;
    if (row < s.scrtop || row > s.scrbot) return -1;
    if (!scr::to_top(w)) return -1;
    int first, last;
    if (region_rows(s, row, &first, &last))
        scr::scroll_step(first, s.left + s.hasborder, last, s.right - s.hasborder, direction, count,
                         s.textattr);
    if (cursor) go(w, row, 0);
    return 0;
}

}  // namespace

void wgotoxy(int w, int row, int col) {
    go(w, row, col);
}

int wputs(int w, const char* str) {
    if (!scr::open_handle(w)) return -1;
    Slot& s = table.slot[w];
    if (!go(w, s.row, s.col)) return -1;  // covered and could not be lifted
    const int last_col = wcols(w);
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(str); *p; ++p) {
        switch (*p) {
            case 9:
                if (s.col > last_col - 8)
                    s.col = 0;
                else
                    s.col += 8;
                go(w, s.row, s.col);
                break;
            case 10:
                s.col = 0;
                next_line(w);
                go(w, s.row, s.col);
                break;
            case 12:
                wcls(w);
                break;
            case 13:
                s.col = 0;
                go(w, s.row, s.col);
                break;
            default:
                vputc(*p, s.textattr);
                if (s.col == last_col) {
                    s.col = 0;
                    next_line(w);
                    go(w, s.row, s.col);
                } else {
                    ++s.col;
                }
                break;
        }
    }
    go(w, s.row, s.col);
    return 0;
}

void wprintf(int w, const char* format, ...) {
    // The 80-byte formatting buffer, from the heap for this call. When it
    // cannot be obtained nothing is written. Our choice: a result longer
    // than 79 characters is cut at 79 (vsnprintf never writes past the
    // buffer), and the first 79 are written.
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
    Slot& s = table.slot[w];
    if ((ch & 0xFF) == 8) {
        go(w, s.row, s.col - 1);
        return;
    }
    if (!go(w, s.row, s.col)) return;
    vputc(ch, s.textattr);
    ++s.col;
}

void wscroll(int w, int direction, int lines) {
    if (!scr::to_top(w)) return;
    const Slot& s = table.slot[w];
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
    return insdel(w, row, count, 1, true);
}

int wdelete(int w, int row, int count) {
    return insdel(w, row, count, 0, false);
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
    gotoxy(row, (80 - len) / 2 - 1);
    vputs(str, attr);
}

}  // namespace zf
