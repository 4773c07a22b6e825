// The 80x25 text screen as a picture: each cell's character in its
// attribute's colours, in the VGA palette (mode 3) or in the shades of a
// monochrome display (mode 7).
#pragma once
#include <cairo.h>

#include <cstdint>
#include <string>

#include "zenfold/pc/text_screen.h"

namespace pc::render {

constexpr int kCellWidth = 9, kCellHeight = 16;
constexpr int kScreenWidth = kScreenColumns * kCellWidth, kScreenHeight = kScreenRows * kCellHeight;

struct ScreenView {
    const std::uint8_t* cells = nullptr;  // 4000 bytes: character, attribute
    int mode = 3;                         // 7: monochrome
    // Attribute bit 7 blinks (the adapter's default) or brightens the
    // background. Blinking characters show in frame 0 and not in frame 1.
    bool blink = true;
    int frame = 0;
    bool cursor = false;  // draw the cursor
    int cursor_row = 0, cursor_col = 0;
    int cursor_start = 6, cursor_end = 7;  // scan lines, as the BIOS cursor type gives them
};

struct Colours {
    std::uint32_t fg, bg;  // 0xRRGGBB
    bool underline;
};
Colours cell_colours(int mode, std::uint8_t attr, bool blink, int frame);

// An ARGB32 image of kScreenWidth x kScreenHeight; nullptr and why when
// the font is missing.
cairo_surface_t* render_screen(const ScreenView& view, std::string* why);
bool write_screen_png(const ScreenView& view, const std::string& path, std::string* why);

}  // namespace pc::render
