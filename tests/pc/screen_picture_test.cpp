// How the adapter shows attributes and the cursor: the one set of rules the
// terminal and the pictures both draw from.
#include "pc/machine/screen_picture.h"

#include <gtest/gtest.h>

#include "zenfold/pc/headless.h"
#include "zenfold/pc/services.h"

namespace {

using pc::CellLook;

TEST(PcCellLook, ColourAndMonochromeAttributes) {
    struct Case {
        int mode;
        std::uint8_t attr;
        bool blink;
        CellLook look;
    } cases[] = {
        {3, 0x1E, true, {14, 1, false, false}},
        {3, 0x9E, true, {14, 1, false, true}},    // bit 7 blinks
        {3, 0x9E, false, {14, 9, false, false}},  // or brightens the background
        {7, 0x07, true, {7, 0, false, false}},
        {7, 0x0F, true, {15, 0, false, false}},
        {7, 0x01, true, {7, 0, true, false}},   // underline
        {7, 0x09, true, {15, 0, true, false}},  // bright underline
        {7, 0x31, true, {7, 0, false, false}},  // underline only on black
        {7, 0x70, true, {0, 7, false, false}},  // reverse
        {7, 0x78, true, {0, 7, false, false}},  // intensity does not show on reverse
        {7, 0xF0, false, {0, 15, false, false}},
        {7, 0xF0, true, {0, 7, false, true}},
        {7, 0x00, true, {0, 0, false, false}},  // blank
        {7, 0x88, true, {0, 0, false, false}},
        {7, 0x25, true, {7, 0, false, false}},  // anything else is normal
    };
    for (const Case& c : cases)
        EXPECT_EQ(pc::cell_look(c.mode, c.attr, c.blink), c.look)
            << "mode " << c.mode << " attr " << std::hex << int(c.attr) << " blink " << c.blink;
}

TEST(PcCellLook, ColourAttributesOnADisplayWithoutColours) {
    const std::pair<std::uint8_t, std::uint8_t> cases[] = {
        {0x17, 0x07}, {0x1F, 0x0F}, {0x70, 0x70}, {0x30, 0x70}, {0x4E, 0x0F},
        {0x47, 0x07}, {0x00, 0x00}, {0xF1, 0xF0}, {0x2A, 0x0F}, {0x07, 0x07},
    };
    for (auto [colour, mono] : cases)
        EXPECT_EQ(pc::monochrome_attribute(colour), mono) << std::hex << int(colour);
}

TEST(PcCursorShape, ScanLinesVisibilityAndBlocks) {
    struct Case {
        int mode, row, col, start, end;
        bool visible;
        int top, bottom;
        bool block;
    } cases[] = {
        {3, 0, 0, 6, 7, true, 6, 7, false},  // the usual underline
        {3, 0, 0, 4, 7, true, 4, 7, true},   // half the cell
        {7, 0, 0, 11, 12, true, 11, 12, false},
        {7, 0, 0, 7, 13, true, 7, 13, true},
        {3, 0, 0, 0x26, 7, false, 6, 7, false},  // start bit 5 hides it
        {3, 25, 0, 6, 7, false, 6, 7, false},    // parked below the screen
        {3, 0, 80, 6, 7, false, 6, 7, false},
        {3, 0, 0, 7, 2, true, 0, 7, true},    // start past the end wraps round: the whole cell
        {3, 0, 0, 6, 20, true, 6, 7, false},  // lines past the cell's last are not there
    };
    for (const Case& c : cases) {
        const pc::CursorShape s = pc::cursor_shape(c.mode, c.row, c.col, c.start, c.end);
        EXPECT_EQ(s.visible, c.visible) << c.start << "-" << c.end;
        if (!c.visible) continue;
        EXPECT_EQ(s.top, c.top) << c.start << "-" << c.end;
        EXPECT_EQ(s.bottom, c.bottom) << c.start << "-" << c.end;
        EXPECT_EQ(s.block(), c.block) << c.start << "-" << c.end;
    }
}

TEST(PcScreenPicture, IsTheMachinesScreenAndRegisters) {
    auto& h = pc::headless();
    h.poke(1, 2, {'Q', 0x4E});
    pc::outp(0x3D8, 0x09);  // video on, blink off
    pc::Regs r;
    r.ah = 0x01, r.ch = 0, r.cl = 7;
    pc::int86(0x10, r);
    r.ah = 0x02, r.bh = 0, r.dh = 4, r.dl = 9;
    pc::int86(0x10, r);
    const pc::ScreenPicture p = pc::screen_picture();
    EXPECT_EQ(p.cells[(1 * 80 + 2) * 2], 'Q');
    EXPECT_EQ(p.cells[(1 * 80 + 2) * 2 + 1], 0x4E);
    EXPECT_EQ(p.mode, 3);
    EXPECT_TRUE(p.video_on);
    EXPECT_FALSE(p.blink);
    EXPECT_EQ(p.cursor_row, 4);
    EXPECT_EQ(p.cursor_col, 9);
    EXPECT_TRUE(p.cursor.visible);
    EXPECT_TRUE(p.cursor.block());
    pc::outp(0x3D8, 0x21);
    EXPECT_FALSE(pc::screen_picture().video_on);
}

}  // namespace
