// Bringing windows to the top, moving and jumping them.
#include <algorithm>
#include <array>

#include "pc/machine/fast/fast_services.h"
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

// A fresh machine on the known pattern, which every close must give back
// byte for byte.
class Stacking : public ::testing::Test {
protected:
    void SetUp() override {
        fresh();
        pattern();
        background = snap();
    }

    // A, B and C overlapping, lowest first, each painted with its letter.
    static std::array<int, 3> three_windows() {
        const int a = zf::wopen(2, 2, 7, 14, 1);
        paint(a, 'A');
        const int b = zf::wopen(4, 8, 9, 20, 2);
        paint(b, 'B');
        const int c = zf::wopen(6, 14, 11, 26, 3);
        paint(c, 'C');
        return {a, b, c};
    }

    Screen background;
};
using Wactivate = Stacking;
using Wmove = Stacking;
using Wjump = Stacking;

TEST_F(Wactivate, NoneAndTop) {
    EXPECT_EQ(zf::wactivate(0), -1);
    zf::wopen(2, 2, 10, 30, 1);
    const int b = zf::wopen(5, 5, 12, 40, 1);
    const Screen two = snap();
    const unsigned reads = pc::detail::fast_ports.status_reads;
    EXPECT_EQ(zf::wactivate(b), 1);
    EXPECT_SCREEN(two);
    EXPECT_EQ(pc::detail::fast_ports.status_reads, reads);
}

TEST_F(Wactivate, OneWindowDrawsNothing) {
    const int a = zf::wopen(2, 2, 10, 30, 1);
    zf::gotoxy(30, 0);  // the cursor is not even moved
    const Screen before = snap();
    const unsigned reads = pc::detail::fast_ports.status_reads;
    EXPECT_EQ(zf::wactivate(a), 1);
    EXPECT_SCREEN(before);
    EXPECT_EQ(pc::detail::fast_ports.status_reads, reads);
    EXPECT_EQ(cursor(), std::make_pair(30, 0));
}

TEST_F(Wactivate, ThreeOverlappingWindows) {
    const auto [a, b, c] = three_windows();
    EXPECT_EQ(over(background, 1, 1, 12, 27),
              "...........................\n"
              ".┌───────────┐.............\n"
              ".│AAAAAAAAAAA│.............\n"
              ".│AAAAA╒═══════════╕.......\n"
              ".│AAAAA│BBBBBBBBBBB│.......\n"
              ".│AAAAA│BBBBB╔═══════════╗.\n"
              ".└─────│BBBBB║CCCCCCCCCCC║.\n"
              ".......│BBBBB║CCCCCCCCCCC║.\n"
              ".......╘═════║CCCCCCCCCCC║.\n"
              ".............║CCCCCCCCCCC║.\n"
              ".............╚═══════════╝.\n"
              "...........................");

    EXPECT_EQ(zf::wactivate(a), 1);
    EXPECT_EQ(table.top, a);
    EXPECT_EQ(over(background, 1, 1, 12, 27),
              "...........................\n"
              ".┌───────────┐.............\n"
              ".│AAAAAAAAAAA│.............\n"
              ".│AAAAAAAAAAA│═════╕.......\n"
              ".│AAAAAAAAAAA│BBBBB│.......\n"
              ".│AAAAAAAAAAA│═══════════╗.\n"
              ".└───────────┘CCCCCCCCCCC║.\n"
              ".......│BBBBB║CCCCCCCCCCC║.\n"
              ".......╘═════║CCCCCCCCCCC║.\n"
              ".............║CCCCCCCCCCC║.\n"
              ".............╚═══════════╝.\n"
              "...........................");

    EXPECT_EQ(zf::wactivate(b), 1);
    EXPECT_EQ(over(background, 1, 1, 12, 27),
              "...........................\n"
              ".┌───────────┐.............\n"
              ".│AAAAAAAAAAA│.............\n"
              ".│AAAAA╒═══════════╕.......\n"
              ".│AAAAA│BBBBBBBBBBB│.......\n"
              ".│AAAAA│BBBBBBBBBBB│═════╗.\n"
              ".└─────│BBBBBBBBBBB│CCCCC║.\n"
              ".......│BBBBBBBBBBB│CCCCC║.\n"
              ".......╘═══════════╛CCCCC║.\n"
              ".............║CCCCCCCCCCC║.\n"
              ".............╚═══════════╝.\n"
              "...........................");
    // The cursor step puts the hardware cursor on B's cursor, which is held
    // on B's last inner cell after painting.
    EXPECT_EQ(cursor(), std::make_pair(8, 19));
    zf::wcloseall();
    EXPECT_SCREEN(background);
}

class CloseOrder : public Stacking, public ::testing::WithParamInterface<std::array<int, 3>> {};

TEST_P(CloseOrder, AfterReorderingEveryCloseOrderRestores) {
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

TEST_F(Wactivate, WritingIntoACoveredWindowBringsItUp) {
    const int a = zf::wopen(2, 2, 7, 14, 1);
    const int b = zf::wopen(4, 4, 9, 16, 1);
    paint(b, 'B');
    zf::wputs(a, "under");
    EXPECT_EQ(table.top, a);
    EXPECT_EQ(over(background, 2, 2, 9, 16),
              "┌───────────┐..\n"
              "│under      │..\n"
              "│           │─┐\n"
              "│           │B│\n"
              "│           │B│\n"
              "└───────────┘B│\n"
              "..│BBBBBBBBBBB│\n"
              "..└───────────┘");
    // The same picture as wactivate then wputs.
    const Screen by_wputs = snap();
    zf::wcloseall();
    fresh();
    pattern();
    const int a2 = zf::wopen(2, 2, 7, 14, 1);
    const int b2 = zf::wopen(4, 4, 9, 16, 1);
    paint(b2, 'B');
    zf::wactivate(a2);
    zf::wputs(a2, "under");
    EXPECT_SCREEN(by_wputs);
}

TEST_F(Wactivate, NoScratchImageChangesNothing) {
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

TEST_F(Wmove, EdgesHoldTheWindow) {
    const int w = zf::wopen(0, 60, 5, 79, 1);
    const Screen before = snap();
    zf::wmove(w, 1);
    zf::wmove(w, 2);
    zf::wmove(w, 0);
    zf::wmove(w, 5);
    EXPECT_SCREEN(before);
    const int v = zf::wopen(19, 0, 24, 10, 1);
    const Screen two = snap();
    zf::wmove(v, 3);
    zf::wmove(v, 4);
    EXPECT_SCREEN(two);
}

TEST_F(Wmove, SixStepsUpAndLeft) {
    const int w = zf::wopen(10, 20, 15, 40, 1);
    paint(w, 'W');
    for (int i = 1; i <= 6; ++i) {
        zf::wmove(w, 1);
        zf::wmove(w, 4);
        // Each step uncovers what lay beneath, right and bottom.
        const int bottom = 15 - i, right = 40 - i;
        ASSERT_EQ(diff_in(background, bottom + 1, 20 - i, bottom + 1, right + 1), "") << i;
        ASSERT_EQ(diff_in(background, 10 - i, right + 1, bottom + 1, right + 1), "") << i;
    }
    EXPECT_EQ(over(background, 3, 13, 10, 35),
              ".......................\n"
              ".┌───────────────────┐.\n"
              ".│WWWWWWWWWWWWWWWWWWW│.\n"
              ".│WWWWWWWWWWWWWWWWWWW│.\n"
              ".│WWWWWWWWWWWWWWWWWWW│.\n"
              ".│WWWWWWWWWWWWWWWWWWW│.\n"
              ".└───────────────────┘.\n"
              ".......................");
    EXPECT_EQ(diff_outside(background, 4, 14, 9, 34), "");
    EXPECT_EQ(cursor(), std::make_pair(8, 33));  // the cursor followed
    EXPECT_EQ(pc::headless().port(0x3D8), 0x29);
    zf::wclose(w);
    EXPECT_SCREEN(background);
}

TEST_F(Wmove, BringsACoveredWindowUpFirst) {
    const int a = zf::wopen(2, 2, 6, 10, 1);
    paint(a, 'A');
    const int b = zf::wopen(4, 6, 8, 14, 2);
    paint(b, 'B');
    zf::wmove(a, 3);
    EXPECT_EQ(table.top, a);
    EXPECT_EQ(over(background, 2, 2, 8, 14),
              ".............\n"
              "┌───────┐....\n"
              "│AAAAAAA│═══╕\n"
              "│AAAAAAA│BBB│\n"
              "│AAAAAAA│BBB│\n"
              "└───────┘BBB│\n"
              "....╘═══════╛");
    zf::wclose(b);
    zf::wclose(a);
    EXPECT_SCREEN(background);
}

TEST_F(Wmove, NoTemporaryImageChangesNothing) {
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
        EXPECT_EQ(cursor(), cur);
        pc::headless().fail_allocs(after, 1);
        zf::wjump(a, 0, 0);
        EXPECT_SCREEN(before) << "after " << after;
        EXPECT_EQ(stack_order(), (std::vector<int>{a, b}));
    }
    pc::headless().fail_allocs(-1, 0);
    // Nothing moved in the table either: the next move starts from 5,5.
    zf::wmove(a, 3);
    EXPECT_EQ(over(background, 6, 5, 6, 8), "┌───");
}

TEST_F(Wjump, MovesAndHidesTheCursor) {
    const int w = zf::wopen(1, 2, 6, 72, 1);  // 6 rows, 71 columns
    paint(w, 'J');
    zf::wjump(w, 9, 9);
    // The left and right ends of the window, now 9 to 14 and 9 to 79.
    EXPECT_EQ(over(background, 8, 8, 15, 12),
              ".....\n"
              ".┌───\n"
              ".│JJJ\n"
              ".│JJJ\n"
              ".│JJJ\n"
              ".│JJJ\n"
              ".└───\n"
              ".....");
    EXPECT_EQ(over(background, 8, 75, 15, 79),
              ".....\n"
              "────┐\n"
              "JJJJ│\n"
              "JJJJ│\n"
              "JJJJ│\n"
              "JJJJ│\n"
              "────┘\n"
              ".....");
    EXPECT_EQ(diff_outside(background, 9, 9, 14, 79), "");  // the old place shows the background
    EXPECT_FALSE(pc::headless().cursor_visible());
    zf::wputs(w, "x");
    EXPECT_TRUE(pc::headless().cursor_visible());
    zf::wclose(w);
    EXPECT_SCREEN(background);
}

TEST_F(Wjump, OverlappingItsOldPlace) {
    const int w = zf::wopen(5, 5, 10, 25, 0);
    paint(w, 'O');
    zf::wjump(w, 7, 9);
    EXPECT_EQ(over(background, 4, 4, 13, 30),
              "...........................\n"
              "...........................\n"
              "...........................\n"
              ".....OOOOOOOOOOOOOOOOOOOOO.\n"
              ".....OOOOOOOOOOOOOOOOOOOOO.\n"
              ".....OOOOOOOOOOOOOOOOOOOOO.\n"
              ".....OOOOOOOOOOOOOOOOOOOOO.\n"
              ".....OOOOOOOOOOOOOOOOOOOOO.\n"
              ".....OOOOOOOOOOOOOOOOOOOOO.\n"
              "...........................");
    zf::wclose(w);
    EXPECT_SCREEN(background);
}

}  // namespace
