#include <gtest/gtest.h>
#include <zenfold/pc/headless.h>

#include <utility>

#include "input_cursor/cursor_helpers.h"
#include "pc/machine/machine.h"
#include "zenfold/input.h"

namespace {

std::pair<int, int> shape() {
    return {pc::video_cursor().start, pc::video_cursor().end};
}

TEST(CursorShape, NormalDependsOnTheVideoMode) {
    struct Case {
        int mode, start, end;
    };
    for (const Case& c : {Case{3, 6, 7}, Case{7, 12, 13}}) {
        auto& h = pc::headless();
        h.reset();
        h.set_mode(c.mode);
        zf::setcursor(0, 7);
        zf::curnormal();
        EXPECT_EQ(shape(), std::make_pair(c.start, c.end)) << "mode " << c.mode;
        EXPECT_TRUE(h.cursor_visible());
    }
}

TEST(CursorShape, OffHidesAndSetcursorShowsAgain) {
    auto& h = pc::headless();
    zf::curoff();
    EXPECT_FALSE(h.cursor_visible());
    EXPECT_EQ(shape().first & 0x20, 0x20);
    zf::setcursor(0x103, 0x207);  // low bytes only
    EXPECT_EQ(shape(), std::make_pair(3, 7));
    EXPECT_TRUE(h.cursor_visible());
}

TEST(CursorPosition, GetxyReportsWhatTheBiosHolds) {
    pc::headless();
    struct Case {
        int row, col;
    };
    for (const Case& c : {Case{0, 0}, Case{12, 40}, Case{24, 79}, Case{30, 0}}) {
        place_cursor(c.row, c.col);
        int row = -1, col = -1;
        zf::getxy(&row, &col);
        EXPECT_EQ(std::make_pair(row, col), std::make_pair(c.row, c.col));
    }
}

}  // namespace
