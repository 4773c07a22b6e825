// Rectangle scrolling through the BIOS (vscroll) and by memory
// copies (vmscroll), the memory-scroll switch and the scroll step that the
// window layer uses for every scroll and clear.
#include <algorithm>
#include <array>
#include <cstdint>

#include "fast_services.h"
#include "screen/wintable.h"
#include "zenfold/pc/services.h"
#include "zenfold/pc/text_screen.h"
#include "zenfold/screen.h"

namespace zf {

namespace {
std::uint8_t lo(int v) {
    return static_cast<std::uint8_t>(v & 0xFF);
}
}  // namespace

// Direction 0 scrolls up and 1 down; any other is refused with -1, as
// vmscroll refuses it: the BIOS function it would name is another service.
int vscroll(int top, int left, int bottom, int right, int direction, int lines, int attr) {
    if (direction != 0 && direction != 1) return -1;
    pc::Regs r;
    r.ah = lo(0x06 + direction);
    r.al = lo(lines);
    r.bh = lo(attr);
    r.ch = lo(top), r.cl = lo(left);
    r.dh = lo(bottom), r.dl = lo(right);
    pc::fast::int86(0x10, r);
    return r.ax();
}

int vmscroll(int top, int left, int bottom, int right, int direction, int lines, int attr) {
    if (direction != 0 && direction != 1) return -1;
    // The rectangle as the BIOS takes it: each corner's low byte, the lower
    // right one kept on the screen.
    top = lo(top), left = lo(left);
    bottom = std::min<int>(lo(bottom), pc::kLastRow);
    right = std::min<int>(lo(right), pc::kLastColumn);
    if (bottom < top || right < left) return 0;  // no rectangle: nothing to do
    const int height = bottom - top + 1;
    const int width = right - left + 1;
    // The line count is taken as the BIOS takes AL, its low byte, so that both
    // scroll paths give the same picture for every count. A count of the
    // rectangle's height or more blanks the whole rectangle, as 0 does, so
    // that nothing outside it is ever written.
    int n = lines & 0xFF;
    if (n >= height) n = 0;

    if (n > 0) {
        // The temporary buffer, of the rectangle's size. When it cannot be
        // obtained the scroll is not done at all (no move, no blanking), so a
        // caller never sees half a scroll: the screen is unchanged and the
        // result is -1. A blanking scroll (n = 0) needs no buffer and never
        // fails.
        auto* buffer =
            static_cast<unsigned char*>(pc::halloc(static_cast<std::size_t>(height * width * 2)));
        if (buffer == nullptr) return -1;
        if (direction == 0) {
            vsave(top + n, left, bottom, right, buffer);
            vrestore(top, left, bottom - n, right, buffer);
        } else {
            vsave(top, left, bottom, right, buffer);
            vrestore(top + n, left, bottom, right, buffer);  // its first height - n rows
        }
        pc::hfree(buffer);
    }

    // Blank the uncovered rows with one row image of blanks in attr, written
    // row by row; the rectangle is no wider than the screen's row.
    int first = top, last = bottom;
    if (n > 0 && direction == 0) first = bottom - n + 1;
    if (n > 0 && direction == 1) last = top + n - 1;
    std::array<unsigned char, pc::kRowBytes> blank;
    for (std::size_t i = 0; i < blank.size(); i += 2) blank[i] = 0x20, blank[i + 1] = lo(attr);
    for (int r = first; r <= last; ++r) vrestore(r, left, r, right, blank.data());
    return 0;
}

int setmscroll(int flag) {
    scr::video_layer.mscroll = flag != 0 ? 1 : 0;
    return scr::video_layer.mscroll;
}

namespace scr {

int scroll_step(int top, int left, int bottom, int right, int direction, int lines, int attr) {
    if (video_layer.mscroll == 1) return vmscroll(top, left, bottom, right, direction, lines, attr);
    return vscroll(top, left, bottom, right, direction, lines, attr);
}

}  // namespace scr

}  // namespace zf
