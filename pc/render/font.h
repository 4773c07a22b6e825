// The one monospaced font that pages and screen pictures are drawn in,
// found through fontconfig, and its glyph for every code page 437 code.
#pragma once
#include <cairo.h>

#include <array>
#include <string>

namespace pc::render {

struct Font {
    cairo_font_face_t* face = nullptr;
    std::array<unsigned long, 256> glyph{};  // glyph index of each code
    double advance = 0;                      // per unit of font size
    double ascent = 0, descent = 0;          // the same
};

// Loaded on first use and kept for the whole run; nullptr, and why, when no
// suitable font is installed.
const Font* pc_font(std::string* why);

}  // namespace pc::render
