// What the terminal draws for each of the PC's 256 character codes.
#pragma once
#include <curses.h>

#include <array>

namespace pc::term {

struct Glyph {
    wchar_t wc = L' ';
    attr_t attrs = A_NORMAL;  // A_ALTCHARSET for the line-drawing set
};

// The table for a terminal that takes UTF-8 (`utf8`) or one that has only
// the locale's characters and its line-drawing set. Needs the curses
// session, which knows the line-drawing set.
std::array<Glyph, 256> build_glyphs(bool utf8);

}  // namespace pc::term
