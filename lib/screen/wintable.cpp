// The window table, the default colours, opening and closing
// windows, and the lift and place steps that closing and bringing to the
// top (stacking.cpp) are built from.
#include "screen/wintable.h"

#include <cstring>

#include "common/module_reset.h"
#include "zenfold/pc/services.h"
#include "zenfold/screen.h"

namespace zf {

namespace scr {

Table table;

namespace {

void reset_table() {
    for (WindowSlot& s : table.slot)
        if (s.inuse == 1 && s.save != nullptr) pc::hfree(s.save);
    table = Table{};
}
const internal::ModuleReset table_reset(reset_table);

// Both steps swap k's save buffer with the screen under k's rectangle.
void swap_with_screen(int k, unsigned char* scratch) {
    WindowSlot& s = table.slot[k];
    vsave(s.top, s.left, s.bottom, s.right, scratch);
    vrestore(s.top, s.left, s.bottom, s.right, s.save);
    std::memcpy(s.save, scratch, s.bytes());
}
}  // namespace

void lift(int k, unsigned char* scratch) {
    swap_with_screen(k, scratch);
}
void place(int k, unsigned char* scratch) {
    swap_with_screen(k, scratch);
}

void cursor_step(int w) {
    WindowSlot& s = table.slot[w];
    const int b = s.hasborder;
    // A negative row or column is the first one; one past the screen (where
    // the sum could overflow) the last, as any past the window is.
    int r = s.row < 0 ? s.top + b : s.row > pc::kScreenRows ? s.bottom : s.top + s.row + b;
    if (r >= s.bottom) r = s.bottom - b;
    int c = s.col < 0 ? s.left + b : s.col > pc::kScreenColumns ? s.right : s.left + s.col + b;
    if (c >= s.right) c = s.right - b;
    gotoxy(r, c);
    s.row = r - s.top - b;
    s.col = c - s.left - b;
}

}  // namespace scr

using scr::table;

int setattr(int attr) {
    if (attr == -1) return table.deftext;
    monoattr(&attr);
    table.deftext = table.defbord = attr;
    return attr;
}

void wdefcolor(int textattr, int bordattr) {
    table.deftext = textattr;
    table.defbord = bordattr;
    monoattr(&table.deftext);
    monoattr(&table.defbord);
}

void wsetcolor(int w, int textattr, int bordattr) {
    if (!scr::open_handle(w)) return;
    monoattr(&textattr);
    monoattr(&bordattr);
    table.slot[w].textattr = textattr;
    table.slot[w].bordattr = bordattr;
}

int wopen(int top, int left, int bottom, int right, int style) {
    monoattr(&table.deftext);
    monoattr(&table.defbord);
    const int prev = table.top;
    if (table.open >= scr::kSlots) return -1;
    if (table.open == 0)
        for (auto& s : table.slot) s.inuse = 0;
    int w = 0;
    while (table.slot[w].inuse != 0) ++w;
    // An inverted rectangle has no image to save, and gets no window; nor
    // does one off the screen. A border needs two rows and two columns: on
    // one row or column the cursor would sit outside the window.
    if (!scr::on_screen(top, left, bottom, right)) return -1;
    if (style != 0 && (bottom == top || right == left)) return -1;

    const auto bytes = static_cast<std::size_t>((bottom - top + 1) * (right - left + 1) * 2);
    auto* save = static_cast<unsigned char*>(pc::halloc(bytes));
    if (save == nullptr) return -1;

    scr::WindowSlot& s = table.slot[w];
    s.top = top, s.left = left, s.bottom = bottom, s.right = right;
    s.row = 0, s.col = 0, s.scrtop = 0;
    s.style = style;
    s.textattr = table.deftext;
    s.bordattr = table.defbord;
    s.below = prev;
    s.above = -1;
    s.inuse = 1;
    s.hasborder = style != 0 ? 1 : 0;
    s.save = save;
    s.scrbot = wrows(w);

    ++table.open;
    if (prev != -1) table.slot[prev].above = w;
    table.top = w;

    vidoff();
    vsave(top, left, bottom, right, save);
    vidon();
    scr::scroll_step(top, left, bottom, right, 0, 0, s.textattr);
    if (s.hasborder) drawbox(top, left, bottom, right, style);
    gotoxy(top + s.hasborder, left + s.hasborder);
    return w;
}

int wrows(int w) {
    if (!scr::open_handle(w)) return -1;
    const scr::WindowSlot& s = table.slot[w];
    return s.bottom - s.top - 2 * s.hasborder;
}

int wcols(int w) {
    if (!scr::open_handle(w)) return -1;
    const scr::WindowSlot& s = table.slot[w];
    return s.right - s.left - 2 * s.hasborder;
}

int wclose(int w) {
    if (table.open == 0) return -1;
    if (!scr::open_handle(w)) return -1;
    scr::WindowSlot& s = table.slot[w];

    // The scratch image is needed only to lift and place the windows above
    // w, so closing the top window never asks for it and always succeeds
    // (wcloseall cannot stall). When there are windows above w and the
    // image cannot be had, nothing is done -- screen, stack and table
    // unchanged -- and the result is -1, rather than a stack half re-layered.
    unsigned char* scratch = nullptr;
    if (w != table.top) {
        scratch = static_cast<unsigned char*>(pc::halloc(scr::kScratchBytes));
        if (scratch == nullptr) return -1;
    }

    vidoff();
    for (int k = table.top; k != w; k = table.slot[k].below) scr::lift(k, scratch);
    vrestore(s.top, s.left, s.bottom, s.right, s.save);

    if (w == table.top) {
        table.top = s.below;
        if (table.top != -1) table.slot[table.top].above = -1;
    } else if (s.below == -1) {
        table.slot[s.above].below = -1;
    } else {
        table.slot[s.below].above = s.above;
        table.slot[s.above].below = s.below;
    }

    --table.open;
    s.inuse = 0;
    pc::hfree(s.save);
    s.save = nullptr;

    for (int k = s.above; k != -1; k = table.slot[k].above) scr::place(k, scratch);
    vidon();

    if (table.open == 0)
        gotoxy(0, 0);
    else
        scr::cursor_step(table.top);
    if (scratch != nullptr) pc::hfree(scratch);
    return 0;
}

void wcloseall() {
    while (table.top != -1)
        if (wclose(table.top) != 0) break;
}

}  // namespace zf
