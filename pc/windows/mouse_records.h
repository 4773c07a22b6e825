// Console mouse records to the PC mouse's events.
#pragma once
#include <cstdint>

#include "pc/machine/host.h"

namespace pc::win {

struct MouseRecord {
    int col = 0, row = 0;       // the window's cell, from 0
    std::uint32_t buttons = 0;  // dwButtonState: the buttons, the wheel's turn above
    std::uint32_t flags = 0;    // dwEventFlags
};

// The event for `r`, the screen's top-left cell at (left, top) of the
// window and `cols` x `rows` cells in size (a place outside it is taken to
// its edge); false for a record the PC mouse has no event for.
bool pc_mouse_event(const MouseRecord& r, int left, int top, int cols, int rows, MouseEvent& out);

}  // namespace pc::win
