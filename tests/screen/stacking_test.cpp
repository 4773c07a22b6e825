// Bringing windows to the top, moving and jumping them.
#include <algorithm>
#include <array>

#include "screen_util.h"

namespace {

using namespace screentest;
using zf::scr::table;

// Fills window w's inner area with its own letter.
void paint(int w, char letter) {
    const int rows = zf::wrows(w), cols = zf::wcols(w);
    for (int r = 0; r <= rows; ++r) {
        zf::wgotoxy(w, r, 0);
        for (int c = 0; c <= cols; ++c) zf::wputch(w, letter);
    }
}

// A, B and C overlapping, lowest first, each painted with its letter.
std::array<int, 3> three_windows() {
    const int a = zf::wopen(2, 2, 12, 40, 1);
    paint(a, 'A');
    const int b = zf::wopen(5, 15, 16, 55, 2);
    paint(b, 'B');
    const int c = zf::wopen(8, 30, 20, 70, 3);
    paint(c, 'C');
    return {a, b, c};
}

TEST(Wactivate, NoneAndTop) {
    fresh();
    pattern();
    EXPECT_EQ(zf::wactivate(0), -1);
    zf::wopen(2, 2, 10, 30, 1);
    const int b = zf::wopen(5, 5, 12, 40, 1);
    const Screen two = snap();
    const unsigned reads = pc::detail::fast_ports.status_reads;
    EXPECT_EQ(zf::wactivate(b), 1);
    EXPECT_SCREEN(two);
    EXPECT_EQ(pc::detail::fast_ports.status_reads, reads);
}

TEST(Wactivate, OneWindowDrawsNothing) {
    fresh();
    pattern();
    const int a = zf::wopen(2, 2, 10, 30, 1);
    zf::gotoxy(30, 0);  // the cursor is not even moved
    const Screen before = snap();
    const unsigned reads = pc::detail::fast_ports.status_reads;
    EXPECT_EQ(zf::wactivate(a), 1);
    EXPECT_SCREEN(before);
    EXPECT_EQ(pc::detail::fast_ports.status_reads, reads);
    EXPECT_EQ(cursor(), std::make_pair(30, 0));
}

TEST(Wactivate, ThreeOverlappingWindows) {
    fresh();
    pattern();
    const Screen background = snap();
    const auto [a, b, c] = three_windows();

    EXPECT_EQ(zf::wactivate(a), 1);
    EXPECT_EQ(stack_order(), (std::vector<int>{b, c, a}));
    EXPECT_EQ(table.top, a);
    // A fully visible, frame included.
    for (int r = 3; r <= 11; ++r) EXPECT_EQ(chars(r, 3, 39), std::string(37, 'A')) << r;
    EXPECT_EQ(ch(2, 2), 218);
    EXPECT_EQ(ch(12, 40), 217);
    // B and C where A does not cover them.
    EXPECT_EQ(chars(13, 16, 29), std::string(14, 'B'));
    EXPECT_EQ(chars(6, 41, 54), std::string(14, 'B'));
    EXPECT_EQ(chars(13, 41, 69), std::string(29, 'C'));
    EXPECT_EQ(ch(8, 70), 187);

    EXPECT_EQ(zf::wactivate(b), 1);
    EXPECT_EQ(stack_order(), (std::vector<int>{c, a, b}));
    for (int r = 6; r <= 15; ++r) EXPECT_EQ(chars(r, 16, 54), std::string(39, 'B')) << r;
    EXPECT_EQ(chars(3, 3, 14), std::string(12, 'A'));
    EXPECT_EQ(chars(17, 31, 69), std::string(39, 'C'));

    // The cursor step puts the hardware cursor on B's cursor, which is held
    // on B's last inner cell after painting.
    EXPECT_EQ(cursor(), std::make_pair(15, 54));
    zf::wcloseall();
    EXPECT_SCREEN(background);
}

class CloseOrder : public ::testing::TestWithParam<std::array<int, 3>> {};

TEST_P(CloseOrder, AfterReorderingEveryCloseOrderRestores) {
    fresh();
    pattern();
    const Screen background = snap();
    const auto [a, b, c] = three_windows();
    zf::wactivate(a);
    zf::wactivate(b);
    for (int w : GetParam()) {
        ASSERT_EQ(zf::wclose(w), 0);
    }
    EXPECT_SCREEN(background);
}

INSTANTIATE_TEST_SUITE_P(Orders, CloseOrder,
                         ::testing::Values(std::array<int, 3>{0, 1, 2}, std::array<int, 3>{0, 2, 1},
                                           std::array<int, 3>{1, 0, 2}, std::array<int, 3>{1, 2, 0},
                                           std::array<int, 3>{2, 0, 1},
                                           std::array<int, 3>{2, 1, 0}));

TEST(Wactivate, WritingIntoACoveredWindowBringsItUp) {
    fresh();
    pattern();
    const int a = zf::wopen(2, 2, 12, 40, 1);
    const int b = zf::wopen(4, 4, 14, 42, 1);
    paint(b, 'B');
    zf::wputs(a, "under");
    EXPECT_EQ(table.top, a);
    EXPECT_EQ(chars(3, 3, 7), "under");
    EXPECT_EQ(chars(13, 5, 10), "BBBBBB");
    // The same picture as wactivate then wputs.
    const Screen by_wputs = snap();
    zf::wcloseall();
    fresh();
    pattern();
    const int a2 = zf::wopen(2, 2, 12, 40, 1);
    const int b2 = zf::wopen(4, 4, 14, 42, 1);
    paint(b2, 'B');
    zf::wactivate(a2);
    zf::wputs(a2, "under");
    EXPECT_SCREEN(by_wputs);
}

TEST(Wactivate, NoScratchImageChangesNothing) {
    fresh();
    pattern();
    const int a = zf::wopen(2, 2, 12, 40, 1);
    paint(a, 'A');
    const int b = zf::wopen(5, 15, 16, 55, 2);
    paint(b, 'B');
    const Screen before = snap();
    const auto cur = cursor();
    pc::headless().fail_allocs(0, 1);
    EXPECT_EQ(zf::wactivate(a), -1);
    EXPECT_SCREEN(before);
    EXPECT_EQ(cursor(), cur);
    EXPECT_EQ(stack_order(), (std::vector<int>{a, b}));
    EXPECT_EQ(pc::headless().port(0x3D8), 0x29);
    // Writers then write nothing into the covered window.
    pc::headless().fail_allocs(0, 1);
    EXPECT_EQ(zf::wputs(a, "xyz"), -1);
    EXPECT_SCREEN(before);
    pc::headless().fail_allocs(0, 1);
    zf::wputch(a, 'x');
    pc::headless().fail_allocs(0, 1);
    zf::wtitle(a, "T", 0);
    pc::headless().fail_allocs(0, 1);
    EXPECT_EQ(zf::wborder(a, 3), -1);
    pc::headless().fail_allocs(0, 1);
    EXPECT_EQ(zf::winsert(a, 0, 1), -1);
    pc::headless().fail_allocs(0, 1);
    zf::wscroll(a, 0, 1);
    EXPECT_SCREEN(before);
    EXPECT_EQ(cursor(), cur);
}

// ---- moving --------------------------------------------------------------------

TEST(Wmove, EdgesHoldTheWindow) {
    fresh();
    pattern();
    const int w = zf::wopen(0, 60, 5, 79, 1);
    const Screen before = snap();
    zf::wmove(w, 1);
    zf::wmove(w, 2);
    zf::wmove(w, 0);
    zf::wmove(w, 5);
    EXPECT_SCREEN(before);
    EXPECT_EQ(slot(w).top, 0);
    EXPECT_EQ(slot(w).right, 79);
    const int v = zf::wopen(19, 0, 24, 10, 1);
    const Screen two = snap();
    zf::wmove(v, 3);
    zf::wmove(v, 4);
    EXPECT_SCREEN(two);
}

TEST(Wmove, SixStepsUpAndLeft) {
    fresh();
    pattern();
    const Screen background = snap();
    const int w = zf::wopen(10, 20, 15, 40, 1);
    paint(w, 'W');
    for (int i = 0; i < 6; ++i) {
        zf::wmove(w, 1);
        zf::wmove(w, 4);
        // Each step uncovers what lay beneath, right and bottom.
        const auto& s = slot(w);
        for (int c = s.left; c <= s.right + 1; ++c) {
            const int i2 = 2 * ((s.bottom + 1) * 80 + c);
            ASSERT_EQ(snap()[i2], background[i2]);
        }
    }
    EXPECT_EQ(slot(w).top, 4);
    EXPECT_EQ(slot(w).left, 14);
    EXPECT_EQ(slot(w).bottom, 9);
    EXPECT_EQ(slot(w).right, 34);
    EXPECT_EQ(chars(5, 15, 33), std::string(19, 'W'));
    EXPECT_EQ(ch(4, 14), 218);
    EXPECT_EQ(cursor(), std::make_pair(8, 33));  // the cursor followed
    EXPECT_EQ(pc::headless().port(0x3D8), 0x29);
    zf::wclose(w);
    EXPECT_SCREEN(background);
}

TEST(Wmove, BringsACoveredWindowUpFirst) {
    fresh();
    pattern();
    const Screen background = snap();
    const int a = zf::wopen(5, 5, 12, 30, 1);
    paint(a, 'A');
    const int b = zf::wopen(7, 10, 14, 35, 2);
    paint(b, 'B');
    zf::wmove(a, 3);
    EXPECT_EQ(table.top, a);
    EXPECT_EQ(slot(a).top, 6);
    EXPECT_EQ(chars(12, 6, 29), std::string(24, 'A'));
    zf::wclose(b);
    zf::wclose(a);
    EXPECT_SCREEN(background);
}

TEST(Wmove, NoTemporaryImageChangesNothing) {
    fresh();
    pattern();
    const int a = zf::wopen(5, 5, 12, 30, 1);
    paint(a, 'A');
    const int b = zf::wopen(7, 10, 14, 35, 2);
    paint(b, 'B');
    const Screen before = snap();
    const auto cur = cursor();
    for (int after : {0, 1}) {  // the temporary image, then wactivate's scratch image
        pc::headless().fail_allocs(after, 1);
        zf::wmove(a, 3);
        EXPECT_SCREEN(before) << "after " << after;
        EXPECT_EQ(stack_order(), (std::vector<int>{a, b}));
        EXPECT_EQ(slot(a).top, 5);
        EXPECT_EQ(cursor(), cur);
        pc::headless().fail_allocs(after, 1);
        zf::wjump(a, 0, 0);
        EXPECT_SCREEN(before) << "after " << after;
        EXPECT_EQ(stack_order(), (std::vector<int>{a, b}));
        EXPECT_EQ(slot(a).top, 5);
        EXPECT_EQ(slot(a).left, 5);
    }
    pc::headless().fail_allocs(-1, 0);
}

TEST(Wjump, MovesAndHidesTheCursor) {
    fresh();
    pattern();
    const Screen background = snap();
    const int w = zf::wopen(1, 2, 6, 72, 1);  // 6 rows, 71 columns
    paint(w, 'J');
    zf::wjump(w, 9, 9);
    EXPECT_EQ(slot(w).top, 9);
    EXPECT_EQ(slot(w).bottom, 14);
    EXPECT_EQ(slot(w).left, 9);
    EXPECT_EQ(slot(w).right, 79);
    EXPECT_EQ(chars(10, 10, 78), std::string(69, 'J'));
    EXPECT_EQ(ch(9, 79), 191);
    EXPECT_FALSE(pc::headless().cursor_visible());
    // The old place shows the background again.
    for (int r = 1; r <= 6; ++r)
        for (int c = 2; c <= 72; ++c) {
            const int i = 2 * (r * 80 + c);
            ASSERT_EQ(snap()[i], background[i]);
        }
    zf::wputs(w, "x");
    EXPECT_TRUE(pc::headless().cursor_visible());
    zf::wclose(w);
    EXPECT_SCREEN(background);
}

TEST(Wjump, OverlappingItsOldPlace) {
    fresh();
    pattern();
    const Screen background = snap();
    const int w = zf::wopen(5, 5, 10, 25, 0);
    paint(w, 'O');
    zf::wjump(w, 7, 9);
    EXPECT_EQ(chars(7, 9, 29), std::string(21, 'O'));
    EXPECT_EQ(chars(12, 9, 29), std::string(21, 'O'));
    EXPECT_EQ(ch(5, 5), background[2 * (5 * 80 + 5)]);
    zf::wclose(w);
    EXPECT_SCREEN(background);
}

}  // namespace
