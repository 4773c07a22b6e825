// One screen cell, character and attribute, as a curses cell.
#pragma once
#include <curses.h>

#include <cstdint>

#include "pc/terminal/colour_pairs.h"
#include "pc/terminal/glyphs.h"
#include "pc/terminal/terminal.h"

namespace pc::term {

// On a monochrome display (mode 7, or no colours) the attribute becomes
// reverse, underline, bold and blink; otherwise a colour pair.
void style_cell(const Glyph& glyph, std::uint8_t attr, const Frame& f, Palette palette,
                ColourPairs& pairs, cchar_t* cell);

}  // namespace pc::term
