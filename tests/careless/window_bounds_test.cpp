// Windows named carelessly: rectangles that cannot hold a window, cursor
// positions and separators outside the window, corners to jump to off the
// screen, and handles that are not open.
#include <gtest/gtest.h>

#include <climits>

#include "screen/wintable.h"
#include "screen_fixture.h"
#include "zenfold/screen.h"

namespace {

using careless::changed_outside;
using zf::scr::table;

// No window for a rectangle off the screen or inside out (once a save image
// of the rectangle's size, read past video memory), nor for a border on a
// single row or column, where the cursor would sit outside the window.
TEST(CarelessWindows, RectangleThatCannotHoldAWindowGetsNone) {
    careless::paint();
    const auto before = pc::headless().vram();
    struct Case {
        int top, left, bottom, right, style;
    };
    for (const Case c : {Case{0, 0, 25, 10, 0}, Case{0, 0, 10, 80, 1}, Case{-1, 0, 5, 5, 0},
                         Case{INT_MAX, 0, INT_MAX, 5, 0}, Case{0, 0, INT_MAX, INT_MAX, 1},
                         Case{INT_MIN, INT_MIN, 0, 0, 0}, Case{5, 5, 4, 10, 0},
                         Case{5, 5, 5, 10, 1}, Case{5, 5, 10, 5, 2}, Case{5, 5, 5, 5, 219}}) {
        SCOPED_TRACE(testing::Message() << c.top << "," << c.left << "," << c.bottom << ","
                                        << c.right << " style " << c.style);
        EXPECT_EQ(zf::wopen(c.top, c.left, c.bottom, c.right, c.style), -1);
        EXPECT_EQ(table.open, 0);
        EXPECT_EQ(changed_outside(before), "");
    }
    // A single row or column without a border is a window.
    EXPECT_EQ(zf::wopen(5, 5, 5, 10, 0), 0);
    EXPECT_EQ(zf::wopen(0, 0, 24, 79, 1), 1);
}

// A negative row or column is the window's first, as one past the window
// is its last: text never goes above or left of the window.
TEST(CarelessWindows, CursorBeforeTheWindowIsItsFirstCell) {
    careless::paint();
    const auto before = pc::headless().vram();
    const int w = zf::wopen(10, 20, 14, 40, 1);
    for (const int at : {-1, -5, INT_MIN}) {
        zf::wgotoxy(w, at, at);
        EXPECT_EQ(pc::headless().cursor(), std::make_pair(11, 21));
        zf::wputat(w, at, 3, "x");
        zf::wputat(w, 1, at, "y");
        EXPECT_EQ(pc::headless().cell(11, 24).ch, 'x');
        EXPECT_EQ(pc::headless().cell(12, 21).ch, 'y');
    }
    zf::wgotoxy(w, INT_MAX, INT_MAX);
    EXPECT_EQ(pc::headless().cursor(), std::make_pair(13, 39));
    zf::wputch(w, 'z');
    zf::wgotoxy(w, 0, 0);
    zf::wputch(w, 8);  // backspace from the first column
    zf::wcenter(w, 0, "a centred text far longer than the window is wide");
    EXPECT_EQ(changed_outside(before, 10, 20, 14, 40), "");
}

// A separator on a row or column outside the window's inner area, or a
// horizontal one in a window one column wide, is not drawn.
TEST(CarelessWindows, SeparatorOutsideTheWindowIsNotDrawn) {
    careless::paint();
    const int w = zf::wopen(10, 20, 14, 40, 1);   // inner rows 0-2, columns 0-18
    const int thin = zf::wopen(2, 60, 8, 60, 0);  // one column
    const auto opened = pc::headless().vram();
    for (const int at : {-1, -2, 3, 19, 100, INT_MAX, INT_MIN}) {
        if (at != 3) zf::wvline(w, at);
        if (at != 19) zf::whline(w, at);
    }
    zf::whline(thin, 0);
    EXPECT_EQ(changed_outside(opened), "");
    zf::whline(w, 2);  // the last inner row still has one
    EXPECT_EQ(pc::headless().cell(13, 20).ch, 195);
    EXPECT_EQ(changed_outside(opened, 10, 20, 14, 40), "");
}

// wjump to a corner that puts any of the window off the screen moves
// nothing: the window, its image and the stack stay as they were.
TEST(CarelessWindows, JumpOffTheScreenMovesNothing) {
    careless::paint();
    const int below = zf::wopen(3, 3, 9, 30, 1);
    const int w = zf::wopen(5, 10, 9, 29, 2);  // 5 rows, 20 columns
    zf::wactivate(below);
    const auto before = pc::headless().vram();
    struct Case {
        int row, col;
    };
    for (const Case c : {Case{21, 0}, Case{0, 61}, Case{-1, 0}, Case{0, -1}, Case{INT_MAX, 0},
                         Case{0, INT_MAX}, Case{INT_MIN, INT_MIN}}) {
        zf::wjump(w, c.row, c.col);
        EXPECT_EQ(table.slot[w].top, 5);
        EXPECT_EQ(table.slot[w].left, 10);
        EXPECT_EQ(table.top, below);
        EXPECT_EQ(changed_outside(before), "");
    }
    zf::wjump(w, 20, 60);  // the last corner that fits
    EXPECT_EQ(table.slot[w].bottom, 24);
    EXPECT_EQ(table.slot[w].right, 79);
}

// wactivate of a handle that names no open window is -1 also when exactly
// one window is open.
TEST(CarelessWindows, ActivatingNoWindowIsRefused) {
    zf::wopen(2, 2, 5, 5, 1);
    for (const int w : {-1, 1, 24, 25, INT_MAX, INT_MIN}) EXPECT_EQ(zf::wactivate(w), -1) << w;
    EXPECT_EQ(zf::wactivate(0), 1);
}

}  // namespace
