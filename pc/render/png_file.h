// Pictures of the text screen hold a handful of colours: written as an
// indexed PNG they are small and quick to make.
#pragma once
#include <cairo.h>

#include <string>

namespace pc::render {

// Writes an RGB24 or ARGB32 image (alpha ignored) to `path`.
bool write_png(cairo_surface_t* image, const std::string& path, std::string* why);

}  // namespace pc::render
