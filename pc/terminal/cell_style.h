// One screen cell, character and attribute, as a curses cell.
#pragma once
#include <curses.h>

#include <cstdint>

#include "pc/terminal/colour_pairs.h"
#include "pc/terminal/glyphs.h"
#include "pc/terminal/terminal.h"

namespace pc::term {

// The cell's look (screen_picture.h) in curses terms: on a monochrome
// display (mode 7, or a terminal without colours) reverse, underline, bold
// and blink; otherwise a colour pair.
void style_cell(const Glyph& glyph, std::uint8_t attr, const ScreenPicture& p, Palette palette,
                ColourPairs& pairs, cchar_t* cell);

}  // namespace pc::term
