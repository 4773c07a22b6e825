// The box-drawing and block characters (B0h-DFh) drawn as shapes, so that
// their lines meet those of the neighbouring cells as on the PC's screen.
#pragma once
#include <cairo.h>

#include <cstdint>

namespace pc::render {

inline bool is_shape(std::uint8_t code) {
    return code >= 0xB0 && code <= 0xDF;
}

struct ShapeStyle {
    double line;  // stroke width
    double gap;   // distance between the middles of a double line's strokes, halved
    bool pixels;  // an image: edges on whole pixels, shades as dot patterns
};

// Fills the shape of `code` in the cell (x, y, w, h) with the current source.
void draw_shape(cairo_t* cr, std::uint8_t code, double x, double y, double w, double h,
                const ShapeStyle& style);

}  // namespace pc::render
