// The console routines' text window and attribute, shared by output and
// input (the echo).
#pragma once

namespace zf::dos {

struct TextState {
    int left = 1, top = 1, right = 80, bottom = 25;  // the window, screen columns and rows
    int attr = 0x07, normattr = 0x07;
    int mode = 3, last_mode = 3;
};
TextState& text_state();

// One character at the cursor in the window: CR, LF, backspace and the
// bell act; the window scrolls up at its foot.
void put_char(int ch);

}  // namespace zf::dos
