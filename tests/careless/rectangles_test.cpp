// Screen rectangles named carelessly: boxes, lines, saved images and
// scrolls with corners off the screen, at the ends of int or inside out.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "screen_fixture.h"
#include "zenfold/screen.h"

namespace {

using careless::changed_outside;

struct Rect {
    int top, left, bottom, right;
};

// None of these is a rectangle on the screen the right way round.
const Rect kNotOnTheScreen[] = {
    {INT_MAX, INT_MAX, INT_MAX, INT_MAX},
    {0, 0, INT_MAX, 10},
    {0, 0, 10, INT_MAX},
    {INT_MIN, 0, 5, 5},
    {0, INT_MIN, 5, 5},
    {-1, 0, 5, 5},
    {0, -1, 5, 5},
    {0, 0, 25, 5},
    {0, 0, 5, 80},
    {10, 10, 5, 20},
    {10, 20, 15, 10},
    {24, 79, 300, 300},
    {INT_MIN, INT_MIN, INT_MAX, INT_MAX},
};

// Boxes and lines that are not on the screen draw nothing (a corner at
// INT_MAX once overflowed the box's width, and a long line took 2^31
// characters to draw).
TEST(CarelessRectangles, BoxesAndLinesOffTheScreenDrawNothing) {
    careless::paint();
    const auto before = pc::headless().vram();
    for (const Rect r : kNotOnTheScreen) {
        zf::drawbox(r.top, r.left, r.bottom, r.right, 1);
        EXPECT_EQ(changed_outside(before), "")
            << r.top << "," << r.left << "," << r.bottom << "," << r.right;
    }
    struct Line {
        int at, from, to;  // row and columns, or column and rows
    };
    for (const Line l : {Line{INT_MAX, 0, 5}, Line{0, 0, INT_MAX}, Line{0, INT_MIN, 5},
                         Line{-1, 0, 5}, Line{25, 0, 5}, Line{0, 0, 80}, Line{5, 10, 9}}) {
        zf::hline(l.at, l.from, l.to, 2);
        if (l.at != 25 && l.to != 80) zf::vline(l.at, l.from, l.to, 3);  // else on the screen
        EXPECT_EQ(changed_outside(before), "") << l.at << "," << l.from << "," << l.to;
    }
    zf::drawbox(20, 70, 24, 79, 1);  // the screen's own corner is still drawn
    EXPECT_EQ(changed_outside(before, 20, 70, 24, 79), "");
    EXPECT_EQ(pc::headless().cell(24, 79).ch, 217);
}

// vsave and vrestore copy nothing for them: the rectangle would have run
// past a whole screen's buffer and past video memory.
TEST(CarelessRectangles, ImagesOffTheScreenCopyNothing) {
    careless::paint();
    const auto before = pc::headless().vram();
    std::vector<unsigned char> buffer(pc::kScreenBytes, 0xAB);
    for (const Rect r : kNotOnTheScreen) {
        zf::vsave(r.top, r.left, r.bottom, r.right, buffer.data());
        zf::vrestore(r.top, r.left, r.bottom, r.right, buffer.data());
    }
    EXPECT_EQ(buffer, std::vector<unsigned char>(pc::kScreenBytes, 0xAB));
    EXPECT_EQ(changed_outside(before), "");
}

// A scroll direction other than up (0) and down (1) is refused by both
// scroll paths; the BIOS path once passed it on as another video service,
// which wrote characters at the cursor.
TEST(CarelessRectangles, ScrollDirectionOtherThanUpOrDownIsRefused) {
    careless::paint();
    const auto before = pc::headless().vram();
    const int w = zf::wopen(5, 5, 15, 40, 1);
    const auto opened = pc::headless().vram();
    for (const int direction : {2, 3, -1, -6, 250, INT_MAX, INT_MIN}) {
        EXPECT_EQ(zf::vscroll(2, 2, 10, 10, direction, 1, 0x70), -1);
        EXPECT_EQ(zf::vmscroll(2, 2, 10, 10, direction, 1, 0x70), -1);
        zf::wscroll(w, direction, 2);
        EXPECT_EQ(changed_outside(opened), "");
    }
    zf::wclose(w);
    EXPECT_EQ(changed_outside(before), "");
}

// vmscroll takes a rectangle as the BIOS scroll of vscroll does (each
// corner's low byte, the lower right one kept on the screen), so the two
// paths leave the same screen for any rectangle.
TEST(CarelessRectangles, BothScrollPathsAgreeOffTheScreen) {
    const Rect cases[] = {{20, 70, 30, 90},          {0, 0, 300, 300},         {-1, 0, 5, 5},
                          {256 + 3, 2, 256 + 8, 12}, {5, 5, INT_MAX, INT_MAX}, {10, 10, 5, 5}};
    for (const Rect r : cases) {
        for (const int direction : {0, 1}) {
            SCOPED_TRACE(testing::Message() << r.top << "," << r.left << "," << r.bottom << ","
                                            << r.right << " direction " << direction);
            careless::paint();
            zf::vscroll(r.top, r.left, r.bottom, r.right, direction, 2, 0x1E);
            const auto bios = pc::headless().vram();
            careless::paint();
            EXPECT_EQ(zf::vmscroll(r.top, r.left, r.bottom, r.right, direction, 2, 0x1E), 0);
            EXPECT_EQ(changed_outside(bios), "");
        }
    }
}

}  // namespace
