#include <gtest/gtest.h>
#include <zenfold/pc/headless.h>

#include <utility>

#include "input_cursor/cursor_helpers.h"
#include "zenfold/input.h"

namespace {

using Pos = std::pair<int, int>;

TEST(CursorSlots, SavesNestAndRestoreTheirOwnPositions) {
    auto& h = pc::headless();
    place_cursor(12, 40);
    const int outer = zf::cursave();
    place_cursor(3, 5);
    const int inner = zf::cursave();
    EXPECT_EQ(outer, 0);
    EXPECT_EQ(inner, 1);

    place_cursor(20, 70);
    zf::currestore(inner);
    EXPECT_EQ(h.cursor(), Pos(3, 5));
    place_cursor(30, 0);
    zf::currestore(outer);
    EXPECT_EQ(h.cursor(), Pos(12, 40));

    // A freed slot is taken again, lowest first.
    place_cursor(1, 1);
    EXPECT_EQ(zf::cursave(), 0);
    EXPECT_EQ(zf::cursave(), 1);
    zf::currestore(0);
    place_cursor(2, 2);
    EXPECT_EQ(zf::cursave(), 0);
    EXPECT_EQ(zf::cursave(), 2);
}

TEST(CursorSlots, EleventhSaveFailsAndUnheldSlotsRestoreNothing) {
    auto& h = pc::headless();
    for (int i = 0; i < 10; ++i) {
        place_cursor(i, i);
        ASSERT_EQ(zf::cursave(), i);
    }
    place_cursor(15, 15);
    EXPECT_EQ(zf::cursave(), -1);

    place_cursor(22, 22);
    for (int bad : {-1, 10, 11, 1000, -32768}) {
        zf::currestore(bad);
        EXPECT_EQ(h.cursor(), Pos(22, 22)) << bad;
    }
    // The failed save took no slot: restoring 9 gives 9's own position.
    zf::currestore(9);
    EXPECT_EQ(h.cursor(), Pos(9, 9));
    place_cursor(22, 22);
    zf::currestore(9);  // already restored
    EXPECT_EQ(h.cursor(), Pos(22, 22));
    EXPECT_EQ(zf::cursave(), 9);
}

}  // namespace
