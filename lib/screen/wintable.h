// Internal to lib/screen: the module state of the video layer (its
// switches) and of the window table, and the steps the screen files share.
// Other subsystems use only the public API of <zenfold/screen.h>.
#pragma once
#include <cstddef>

namespace zf::scr {

// ---- video access state ------------------------------------

struct Video {
    unsigned segment = 0;  // B000h or B800h once vseg has run; 0 before
    int mono = 0;          // 1: mode 7, 0 or 2 (attributes mapped, no retrace waits)
    int retrace_mask = 1;  // the 3DAh bit a synchronised copy waits for: 1 or 8
    int mscroll = 0;       // 1: window scrolls by memory copies (vmscroll)
};
extern Video video;

// The scroll step: vmscroll when the memory-scroll flag is 1, else vscroll.
int scroll_step(int top, int left, int bottom, int right, int direction, int lines, int attr);

// DOS function 06h, direct console output of one character.
void dos_out(int ch);

// ---- the window table ---------------------------------------

constexpr int kSlots = 25;
constexpr int kScratchBytes = 4000;  // the whole-screen scratch image

struct Slot {
    int top, bottom, left, right;  // outer rectangle, screen coordinates
    int row, col;                  // cursor, inner-area coordinates
    int scrtop, scrbot;            // scrolling region, inner rows, inclusive
    int style;                     // border style
    int textattr, bordattr;
    int below, above;  // stack links, -1 none
    int inuse;
    int hasborder;
    unsigned char* save;  // rectangle image of the outer rectangle (pc::halloc)

    int height() const { return bottom - top + 1; }
    int width() const { return right - left + 1; }
    std::size_t bytes() const { return static_cast<std::size_t>(height() * width() * 2); }
};

struct Table {
    Slot slot[kSlots] = {};
    int top = -1;    // the top window, -1 when none is open
    int count = -1;  // open windows minus one: -1 none, 24 all
    int deftext = 0x07;
    int defbord = 0x07;
};
extern Table table;

// A guard beyond the documented checks: the public window routines take
// handles on trust (a caller passes open windows only), but a handle
// outside 0-24 or naming a free slot is never followed into memory; the
// routine does nothing (and returns -1 where it has a result).
inline bool open_handle(int w) {
    return w >= 0 && w < kSlots && table.slot[w].inuse == 1;
}

// The two re-layering steps on window k with the scratch image.
// Both swap k's save buffer with the screen under k's rectangle: lifting
// leaves k's own picture in the buffer, placing what lies beneath k.
void lift(int k, unsigned char* scratch);
void place(int k, unsigned char* scratch);

// The cursor step: the hardware cursor onto window w's cursor,
// limited at the upper ends to the last inner row and column.
void cursor_step(int w);

// Brings w to the top (wactivate) and tells whether it is the top window
// now; false when the scratch image could not be had (see wactivate).
// Everything that writes into a window goes through this, so a covered
// window is never written to: when it fails the writer draws nothing and
// returns -1 where it has a result (wputs, wputat, wcenter, wcputs,
// winsert, wdelete, wblank, wborder). Callers of wactivate may
// "go on regardless", which for an open window can only happen here.
bool to_top(int w);

}  // namespace zf::scr
