// The 80x25 text screen as a picture: each cell's character in its
// attribute's colours, in the VGA palette (mode 3) or in the shades of a
// monochrome display (mode 7).
#pragma once
#include <cairo.h>

#include <cstdint>
#include <string>

#include "pc/machine/screen_picture.h"
#include "zenfold/pc/text_screen.h"

namespace pc::render {

constexpr int kCellWidth = 9, kCellHeight = 16;
constexpr int kScreenWidth = kScreenColumns * kCellWidth, kScreenHeight = kScreenRows * kCellHeight;

struct ScreenView {
    ScreenPicture picture;
    // Blinking characters show in frame 0 and not in frame 1.
    int frame = 0;
    bool cursor = false;  // draw the cursor
};

// An ARGB32 image of kScreenWidth x kScreenHeight; nullptr and why when
// the font is missing.
cairo_surface_t* render_screen(const ScreenView& view, std::string* why);
bool write_screen_png(const ScreenView& view, const std::string& path, std::string* why);

}  // namespace pc::render
