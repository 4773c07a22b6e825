// Internal to lib/screen: the module state of the video layer (its
// switches) and of the window table, and the steps the screen files share.
// Other subsystems use only the public API of <zenfold/screen.h>.
#pragma once
#include <cstddef>

#include "zenfold/pc/text_screen.h"

namespace zf::scr {

// ---- video access state ------------------------------------

struct VideoLayer {
    unsigned segment = 0;  // B000h or B800h once vseg has run; 0 before
    int mono = 0;          // 1: mode 7, 0 or 2 (attributes mapped, no retrace waits)
    int retrace_mask = 1;  // the 3DAh bit a synchronised copy waits for: 1 or 8
    int mscroll = 0;       // 1: window scrolls by memory copies (vmscroll)
};
extern VideoLayer video_layer;

// The scroll step: vmscroll when the memory-scroll flag is 1, else vscroll.
int scroll_step(int top, int left, int bottom, int right, int direction, int lines, int attr);

// DOS function 06h, direct console output of one character.
void dos_out(int ch);

// Whether the rectangle from (top, left) to (bottom, right) lies on the
// screen the right way round. Rectangles that callers name (windows, boxes,
// lines, saved images) are drawn or copied only then: video memory holds
// more than the screen, and a rectangle off it would be copied past the
// caller's buffer, the window's image or video memory itself.
inline bool on_screen(int top, int left, int bottom, int right) {
    return top >= 0 && left >= 0 && top <= bottom && left <= right && bottom <= pc::kLastRow &&
           right <= pc::kLastColumn;
}

// ---- the window table ---------------------------------------

constexpr int kSlots = 25;
constexpr int kScratchBytes = pc::kScreenBytes;  // the whole-screen scratch image

struct WindowSlot {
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
    WindowSlot slot[kSlots] = {};
    int top = -1;  // the top window, -1 when none is open
    int open = 0;  // windows open, 0 to kSlots
    int deftext = 0x07;
    int defbord = 0x07;
};
extern Table table;

// Whether w names an open window. The window routines expect open windows
// from their callers, but a handle outside 0-24 or naming a free slot is
// never followed into memory: the routine does nothing (and returns -1
// where it has a result).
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
// winsert, wdelete, wblank, wborder). For an open window wactivate can
// fail only for want of the scratch image, so this is where a writer
// would otherwise go on into a covered window.
bool to_top(int w);

}  // namespace zf::scr
