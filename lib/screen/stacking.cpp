// Bringing a window to the top, moving it one cell and jumping
// it to a new corner.
#include <cstring>

#include "common/cursor_park.h"
#include "screen/wintable.h"
#include "zenfold/pc/services.h"
#include "zenfold/pc/text_screen.h"
#include "zenfold/screen.h"

namespace zf {

using scr::table;
using scr::WindowSlot;

int wactivate(int a) {
    if (!scr::open_handle(a)) return -1;
    if (table.open == 1 || a == table.top) return 1;

    // The scratch image is obtained before anything is touched, so that when
    // it cannot be had nothing is done (screen, stack and cursor unchanged)
    // and the result is -1: no half-lifted stack. The library's own writers
    // (scr::to_top) then write nothing, so a covered window is never
    // written to.
    auto* scratch = static_cast<unsigned char*>(pc::halloc(scr::kScratchBytes));
    if (scratch == nullptr) return -1;

    WindowSlot& s = table.slot[a];
    const int old_top = table.top;
    vidoff();
    for (int k = table.top; k != a; k = table.slot[k].below) scr::lift(k, scratch);
    scr::lift(a, scratch);

    if (s.below == -1) {
        table.slot[s.above].below = -1;
    } else {
        table.slot[s.below].above = s.above;
        table.slot[s.above].below = s.below;
    }
    for (int k = s.above; k != -1; k = table.slot[k].above) scr::place(k, scratch);

    // Place a, with the display switched on before the last copy.
    vsave(s.top, s.left, s.bottom, s.right, scratch);
    vrestore(s.top, s.left, s.bottom, s.right, s.save);
    vidon();
    std::memcpy(s.save, scratch, s.bytes());

    table.slot[old_top].above = a;
    s.below = old_top;
    s.above = -1;
    table.top = a;

    scr::cursor_step(a);
    pc::hfree(scratch);
    return 1;
}

namespace scr {
bool to_top(int w) {
    return open_handle(w) && wactivate(w) == 1 && table.top == w;
}
}  // namespace scr

namespace {

// Brings w to the top and returns the temporary image of its size that
// wmove and wjump need, or null. The image is obtained before the window is
// brought to the top, so that when either it or wactivate's scratch image
// cannot be had the call does nothing at all: screen, stack, rectangle and
// cursor stay as they were.
unsigned char* begin_move(int w) {
    if (!scr::open_handle(w)) return nullptr;
    auto* temp = static_cast<unsigned char*>(pc::halloc(table.slot[w].bytes()));
    if (temp == nullptr) return nullptr;
    if (!scr::to_top(w)) {
        pc::hfree(temp);
        return nullptr;
    }
    return temp;
}

}  // namespace

void wmove(int w, int direction) {
    unsigned char* temp = begin_move(w);
    if (temp == nullptr) return;
    WindowSlot& s = table.slot[w];
    vidoff();
    vsave(s.top, s.left, s.bottom, s.right, temp);
    vrestore(s.top, s.left, s.bottom, s.right, s.save);
    switch (direction) {
        case 1:
            if (s.top > 0) --s.top, --s.bottom;
            break;
        case 2:
            if (s.right < pc::kLastColumn) ++s.left, ++s.right;
            break;
        case 3:
            if (s.bottom < pc::kLastRow) ++s.top, ++s.bottom;
            break;
        case 4:
            if (s.left > 0) --s.left, --s.right;
            break;
        default:
            break;
    }
    vsave(s.top, s.left, s.bottom, s.right, s.save);
    vrestore(s.top, s.left, s.bottom, s.right, temp);
    vidon();
    scr::cursor_step(w);
    pc::hfree(temp);
}

// A corner that would put any of the window off the screen moves nothing.
void wjump(int w, int row, int col) {
    if (!scr::open_handle(w)) return;
    const WindowSlot& at = table.slot[w];
    if (row < 0 || col < 0 || row > pc::kScreenRows - at.height() ||
        col > pc::kScreenColumns - at.width())
        return;
    unsigned char* temp = begin_move(w);
    if (temp == nullptr) return;
    WindowSlot& s = table.slot[w];
    const int bottom = row + wrows(w) + 2 * s.hasborder;
    const int right = col + wcols(w) + 2 * s.hasborder;
    vsave(s.top, s.left, s.bottom, s.right, temp);
    vrestore(s.top, s.left, s.bottom, s.right, s.save);
    vsave(row, col, bottom, right, s.save);
    vrestore(row, col, bottom, right, temp);
    pc::hfree(temp);
    s.top = row, s.left = col, s.bottom = bottom, s.right = right;
    internal::park_cursor();
}

}  // namespace zf
