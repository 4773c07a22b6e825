#include "pc/windows/mouse_records.h"

#include <windows.h>

#include <algorithm>

namespace pc::win {

bool pc_mouse_event(const MouseRecord& r, int left, int top, int cols, int rows, MouseEvent& out) {
    if (r.flags & MOUSE_HWHEELED) return false;
    out = MouseEvent{};
    out.x = std::clamp(r.col - left, 0, cols - 1) * 8;
    out.y = std::clamp(r.row - top, 0, rows - 1) * 8;
    // The console's left, right and middle bits are the driver's own.
    out.buttons =
        static_cast<int>(r.buttons & (FROM_LEFT_1ST_BUTTON_PRESSED | RIGHTMOST_BUTTON_PRESSED |
                                      FROM_LEFT_2ND_BUTTON_PRESSED));
    if (r.flags & MOUSE_WHEELED) {
        // Positive away from the user, in steps of 120; one or more steps.
        const int delta = static_cast<std::int16_t>(r.buttons >> 16);
        const int steps = std::max(1, (delta < 0 ? -delta : delta) / WHEEL_DELTA);
        out.wheel = delta > 0 ? -steps : steps;
    }
    return true;
}

}  // namespace pc::win
