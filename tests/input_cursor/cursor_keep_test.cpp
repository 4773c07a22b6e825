#include <gtest/gtest.h>
#include <zenfold/pc/headless.h>

#include <utility>

#include "input_cursor/cursor_helpers.h"
#include "zenfold/input.h"

namespace {

using Pos = std::pair<int, int>;

TEST(CursorKeep, SaveReturnsThePackedPositionAndKeepsOne) {
    auto& h = pc::headless();
    place_cursor(12, 40);
    EXPECT_EQ(zf::cursave(), 12 * 256 + 40);
    place_cursor(3, 4);
    zf::currestore(0);
    EXPECT_EQ(h.cursor(), Pos(12, 40));

    // Any number of saves; the latest is kept.
    place_cursor(5, 6);
    EXPECT_EQ(zf::cursave(), 5 * 256 + 6);
    place_cursor(7, 8);
    EXPECT_EQ(zf::cursave(), 7 * 256 + 8);
    place_cursor(0, 0);
    zf::currestore(0);
    EXPECT_EQ(h.cursor(), Pos(7, 8));

    zf::currestore(20 * 256 + 1);
    EXPECT_EQ(h.cursor(), Pos(20, 1));
    zf::currestore(-1);  // never returned by cursave
    EXPECT_EQ(h.cursor(), Pos(20, 1));
}

TEST(CursorKeep, NeverFails) {
    pc::headless();
    for (int i = 0; i < 11; ++i) {
        place_cursor(i, 2 * i);
        EXPECT_EQ(zf::cursave(), i * 256 + 2 * i);
    }
}

}  // namespace
