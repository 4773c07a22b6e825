// What the display adapter shows: the one description every host and the
// renderer read, with the rules for how an attribute and the cursor look,
// so that no two of them can disagree.
#pragma once
#include <cstdint>

#include "zenfold/pc/text_screen.h"

namespace pc {

// The cursor as the adapter draws it: scan lines top to bottom of a cell of
// `lines` (8 in colour, 14 in mode 7).
struct CursorShape {
    bool visible = false;
    int top = 6, bottom = 7;
    int lines = 8;
    // At least half the cell: what a terminal shows as a block rather than
    // an underline.
    bool block() const { return (bottom - top + 1) * 2 >= lines; }
};

struct ScreenPicture {
    const std::uint8_t* cells = nullptr;  // rows x columns x 2: character, attribute
    int mode = 3;                         // 7: the monochrome display
    bool video_on = true;                 // 3D8h bit 3 (mode 7 is always on)
    // 3D8h bit 5: attribute bit 7 blinks; otherwise it brightens the background.
    bool blink = true;
    int cursor_row = 0, cursor_col = 0;
    CursorShape cursor;
};

// The picture of the machine's page 0 now; valid until the next host is
// installed.
ScreenPicture screen_picture();

// The cursor a BIOS cursor type (start and end scan lines, start bit 5
// hiding it) gives at a place on the screen. A start line past the end
// (the adapter wraps round) fills the whole cell.
CursorShape cursor_shape(int mode, int row, int col, int start, int end);

// How one attribute shows: colour numbers of the 16-colour palette (on the
// monochrome display 0 black, 7 normal, 15 bright), underline and blink.
// A cell whose colours are equal shows no character.
struct CellLook {
    std::uint8_t fg, bg;
    bool underline, blink;
    friend bool operator==(const CellLook&, const CellLook&) = default;
};
CellLook cell_look(int mode, std::uint8_t attr, bool blink);

// The 16-colour palette as 0xRRGGBB: the colours cell_look's numbers name,
// for every host and renderer that draws them exactly.
std::uint32_t palette_rgb(int colour);

// A colour attribute on a display without colours: the monochrome
// attribute that shows it best (light on dark, dark on light, or blank),
// intensity and blink kept.
std::uint8_t monochrome_attribute(std::uint8_t attr);

}  // namespace pc
