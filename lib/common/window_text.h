// Text on one inner row of a window, for the pick list's strings and the
// menus' options.
#pragma once
#include "zenfold/screen.h"

namespace zf::internal {

// Writes s from column 0 of inner row `row` of window w in attr, a cell
// for every byte, cut at the window's last column; nothing when w is not
// open, cannot be brought to the top, or has no such row. vputs would
// send a control code to DOS, whose cursor then runs on outside the
// window, and a text that outlived its window would be drawn wherever the
// cursor was.
inline void put_row_text(int w, int row, const char* s, int attr) {
    if (wactivate(w) != 1 || row < 0 || row > wrows(w)) return;
    const int cols = wcols(w) + 1;
    wgotoxy(w, row, 0);
    for (int i = 0; i < cols && s[i] != '\0'; ++i) vputc(static_cast<unsigned char>(s[i]), attr);
}

}  // namespace zf::internal
