// Internal to lib/screen: the border styles' box and separator characters.
#pragma once

namespace zf::scr {

struct BoxChars {
    int top_left, top_right, bottom_left, bottom_right, horizontal, vertical;
};

// Styles 1 to 5 from the box table; any other style (0 included) uses its
// low byte for all six characters.
BoxChars box_chars(int style);

// A separator's end characters join a border of the same style.
struct LineChars {
    int first, middle, last;
};
LineChars hline_chars(int style);
LineChars vline_chars(int style);

}  // namespace zf::scr
