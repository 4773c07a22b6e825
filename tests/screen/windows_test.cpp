// The window table, border boxes, opening and closing.
#include "screen_util.h"

namespace {

using namespace screentest;
using zf::scr::table;

// ---- drawbox per style ---------------------------------------------------------

struct BoxCase {
    int style;
    unsigned char tl, tr, bl, br, h, v;
};

class DrawboxStyle : public ::testing::TestWithParam<BoxCase> {};

TEST_P(DrawboxStyle, CharactersCornersAndCursor) {
    fresh();
    pattern();
    const BoxCase b = GetParam();
    const unsigned char centre = ch(11, 21);
    zf::wdefcolor(0x07, 0x3B);
    zf::drawbox(10, 20, 12, 23, b.style);
    EXPECT_EQ(ch(10, 20), b.tl);
    EXPECT_EQ(ch(10, 21), b.h);
    EXPECT_EQ(ch(10, 22), b.h);
    EXPECT_EQ(ch(10, 23), b.tr);
    EXPECT_EQ(ch(11, 20), b.v);
    EXPECT_EQ(ch(11, 23), b.v);
    EXPECT_EQ(ch(12, 20), b.bl);
    EXPECT_EQ(ch(12, 22), b.h);
    EXPECT_EQ(ch(12, 23), b.br);
    EXPECT_EQ(ch(11, 21), centre);  // the inside is left alone
    for (int c = 20; c <= 23; ++c) EXPECT_EQ(attr(10, c), 0x3B);
    EXPECT_EQ(attr(12, 23), 0x3B);
    EXPECT_EQ(cursor(), std::make_pair(12, 23));
}

INSTANTIATE_TEST_SUITE_P(Styles, DrawboxStyle,
                         ::testing::Values(BoxCase{1, 218, 191, 192, 217, 196, 179},
                                           BoxCase{2, 213, 184, 212, 190, 205, 179},
                                           BoxCase{3, 201, 187, 200, 188, 205, 186},
                                           BoxCase{4, 214, 183, 211, 189, 196, 186},
                                           BoxCase{5, '+', '+', '+', '+', '-', '|'},
                                           BoxCase{219, 219, 219, 219, 219, 219, 219},
                                           BoxCase{176, 176, 176, 176, 176, 176, 176},
                                           BoxCase{0, 0, 0, 0, 0, 0, 0},
                                           BoxCase{0x1FF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}),
                         [](const auto& info) {
                             return "style" + std::to_string(info.param.style);
                         });

TEST(Drawbox, ThreeByThree) {
    fresh();
    zf::drawbox(0, 0, 2, 2, 1);
    EXPECT_EQ(chars(0, 0, 2), "\xDA\xC4\xBF");
    EXPECT_EQ(chars(1, 0, 2), "\xB3 \xB3");
    EXPECT_EQ(chars(2, 0, 2), "\xC0\xC4\xD9");
    EXPECT_EQ(cursor(), std::make_pair(2, 2));
}

TEST(Drawbox, TwoRowsAndTwoColumns) {
    fresh();
    zf::drawbox(3, 3, 4, 8, 1);  // only the top and bottom lines
    EXPECT_EQ(chars(3, 3, 8), "\xDA\xC4\xC4\xC4\xC4\xBF");
    EXPECT_EQ(chars(4, 3, 8), "\xC0\xC4\xC4\xC4\xC4\xD9");
    zf::drawbox(10, 10, 13, 11, 3);  // corners, no horizontal characters
    EXPECT_EQ(chars(10, 10, 12), "\xC9\xBB ");
    EXPECT_EQ(chars(11, 10, 11), "\xBA\xBA");
    EXPECT_EQ(chars(13, 10, 12), "\xC8\xBC ");
}

// ---- attributes ------------------------------------------------------------------

TEST(Attributes, SetattrQueryAndMonochrome) {
    fresh(7);
    EXPECT_EQ(zf::setattr(-1), 0x07);
    EXPECT_EQ(zf::setattr(-1), 0x07);
    EXPECT_EQ(zf::setattr(0x1E), 0x0F);
    EXPECT_EQ(table.deftext, 0x0F);
    EXPECT_EQ(table.defbord, 0x0F);
    EXPECT_EQ(zf::setattr(-1), 0x0F);
}

TEST(Attributes, ColourSetattrAndWdefcolor) {
    fresh(3);
    EXPECT_EQ(zf::setattr(0x1E), 0x1E);
    zf::wdefcolor(0x4E, 0x71);
    EXPECT_EQ(table.deftext, 0x4E);
    EXPECT_EQ(table.defbord, 0x71);
    const int w = zf::wopen(2, 2, 6, 12, 1);
    EXPECT_EQ(attr(3, 3), 0x4E);  // inside in the text attribute
    EXPECT_EQ(attr(2, 2), 0x71);  // border in the border attribute
    zf::wsetcolor(w, 0x2F, 0x3F);
    EXPECT_EQ(slot(w).textattr, 0x2F);
    EXPECT_EQ(slot(w).bordattr, 0x3F);
    EXPECT_EQ(attr(3, 3), 0x4E);  // nothing redrawn
}

TEST(Attributes, MonochromeWindowsMapEverything) {
    fresh(7);
    zf::wdefcolor(0x4E, 0x71);
    EXPECT_EQ(table.deftext, 0x0F);
    EXPECT_EQ(table.defbord, 0x70);
    // Attributes set behind monoattr's back are mapped by wopen.
    table.deftext = 0x17;
    table.defbord = 0x20;
    const int w = zf::wopen(2, 2, 6, 12, 1);
    EXPECT_EQ(slot(w).textattr, 0x07);
    EXPECT_EQ(slot(w).bordattr, 0x70);
    EXPECT_EQ(attr(2, 2), 0x70);
    zf::wsetcolor(w, 0x9E, 0x00);
    EXPECT_EQ(slot(w).textattr, 0x8F);
    EXPECT_EQ(slot(w).bordattr, 0x00);
}

// ---- opening -------------------------------------------------------------------------

TEST(Wopen, ClearsTheRectangleAndHomesTheCursor) {
    fresh();
    pattern();
    const Screen before = snap();
    zf::setattr(0x1E);
    const int w = zf::wopen(5, 10, 9, 30, 2);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(chars(6, 11, 29), std::string(19, ' '));
    EXPECT_EQ(attr(7, 15), 0x1E);
    EXPECT_EQ(ch(5, 10), 213);
    EXPECT_EQ(ch(9, 30), 190);
    EXPECT_EQ(cursor(), std::make_pair(6, 11));
    // Outside untouched.
    EXPECT_EQ(ch(5, 9), before[2 * (5 * 80 + 9)]);
    EXPECT_EQ(ch(10, 10), before[2 * (10 * 80 + 10)]);
    EXPECT_EQ(pc::headless().port(0x3D8), 0x29);
    const auto& s = slot(w);
    EXPECT_EQ(s.row, 0);
    EXPECT_EQ(s.col, 0);
    EXPECT_EQ(s.scrtop, 0);
    EXPECT_EQ(s.scrbot, 2);
    EXPECT_EQ(s.hasborder, 1);
    EXPECT_EQ(s.below, -1);
    EXPECT_EQ(s.above, -1);
    EXPECT_EQ(table.top, 0);
    EXPECT_EQ(table.open, 1);
}

TEST(Wopen, WrowsAndWcols) {
    fresh();
    const int a = zf::wopen(5, 10, 9, 30, 1);
    const int b = zf::wopen(5, 10, 9, 30, 0);
    EXPECT_EQ(zf::wrows(a), 2);
    EXPECT_EQ(zf::wcols(a), 18);
    EXPECT_EQ(zf::wrows(b), 4);
    EXPECT_EQ(zf::wcols(b), 20);
    EXPECT_EQ(slot(b).scrbot, 4);
}

TEST(Wopen, BorderlessTextStartsAtTheOuterCorner) {
    fresh();
    pattern();
    const int w = zf::wopen(4, 4, 6, 9, 0);
    EXPECT_EQ(slot(w).hasborder, 0);
    EXPECT_EQ(cursor(), std::make_pair(4, 4));
    EXPECT_EQ(chars(4, 4, 9), "      ");  // no border drawn
    zf::wputs(w, "Hi");
    EXPECT_EQ(chars(4, 4, 5), "Hi");
    const int one = zf::wopen(20, 70, 20, 70, 0);  // a single cell
    EXPECT_EQ(zf::wrows(one), 0);
    EXPECT_EQ(zf::wcols(one), 0);
    zf::wputch(one, 'Z');
    EXPECT_EQ(ch(20, 70), 'Z');
    // wputs wraps after the last column, and on the region's bottom line
    // that scrolls the (one-line) region: the character scrolls away.
    zf::wputs(one, "Y");
    EXPECT_EQ(ch(20, 70), ' ');
}

TEST(Wopen, MemoryScrollingClearsTheSame) {
    fresh();
    pattern();
    zf::setattr(0x2A);
    zf::wopen(3, 3, 12, 40, 3);
    const Screen bios = snap();
    zf::wcloseall();
    zf::setmscroll(1);
    zf::wopen(3, 3, 12, 40, 3);
    EXPECT_SCREEN(bios);
}

TEST(Wopen, HandleReuse) {
    fresh();
    EXPECT_EQ(zf::wopen(0, 0, 5, 5, 1), 0);
    EXPECT_EQ(zf::wopen(1, 1, 6, 6, 1), 1);
    EXPECT_EQ(zf::wopen(2, 2, 7, 7, 1), 2);
    EXPECT_EQ(zf::wclose(1), 0);
    EXPECT_EQ(zf::wopen(3, 3, 8, 8, 1), 1);
    EXPECT_EQ(table.top, 1);
    EXPECT_EQ(stack_order(), (std::vector<int>{0, 2, 1}));
    EXPECT_EQ(zf::wclose(0), 0);
    EXPECT_EQ(zf::wopen(3, 3, 8, 8, 1), 0);
    EXPECT_EQ(stack_order(), (std::vector<int>{2, 1, 0}));
}

TEST(Wopen, TwentyFiveWindowsAtMost) {
    fresh();
    pattern();
    for (int i = 0; i < 25; ++i) ASSERT_EQ(zf::wopen(i % 20, i, i % 20 + 4, i + 10, 1 + i % 5), i);
    const Screen full = snap();
    EXPECT_EQ(zf::wopen(0, 0, 3, 3, 1), -1);
    EXPECT_EQ(table.top, 24);
    EXPECT_EQ(table.open, 25);
    EXPECT_SCREEN(full);
    EXPECT_EQ(zf::wclose(7), 0);
    EXPECT_EQ(zf::wopen(0, 0, 3, 3, 1), 7);
    EXPECT_EQ(zf::wopen(0, 0, 3, 3, 1), -1);
}

TEST(Wopen, NoSaveBufferChangesNothing) {
    fresh();
    pattern();
    const int a = zf::wopen(2, 2, 8, 20, 1);
    const Screen before = snap();
    const auto cur = cursor();
    pc::headless().fail_allocs(0, 1);
    EXPECT_EQ(zf::wopen(4, 4, 10, 30, 1), -1);
    EXPECT_SCREEN(before);
    EXPECT_EQ(cursor(), cur);
    EXPECT_EQ(table.top, a);
    EXPECT_EQ(table.open, 1);
    EXPECT_EQ(slot(1).inuse, 0);
    EXPECT_EQ(slot(a).above, -1);
    EXPECT_EQ(zf::wopen(4, 4, 10, 30, 1), 1);
}

TEST(Wopen, FirstOpenAfterAllClosedFreesEverySlot) {
    fresh();
    zf::wopen(0, 0, 4, 4, 1);
    zf::wcloseall();
    table.slot[5].inuse = 1;  // stale: the table is empty
    EXPECT_EQ(zf::wopen(0, 0, 4, 4, 1), 0);
    EXPECT_EQ(slot(5).inuse, 0);
}

// ---- closing ------------------------------------------------------------------------

TEST(Wclose, NoWindowOpen) {
    fresh();
    pattern();
    const Screen before = snap();
    EXPECT_EQ(zf::wclose(0), -1);
    zf::wcloseall();
    EXPECT_SCREEN(before);
}

TEST(Wclose, TopWindowRestoresTheScreen) {
    fresh();
    pattern();
    const Screen before = snap();
    const int w = zf::wopen(3, 5, 15, 60, 4);
    zf::wputs(w, "some text");
    EXPECT_EQ(zf::wclose(w), 0);
    EXPECT_SCREEN(before);
    EXPECT_EQ(cursor(), std::make_pair(0, 0));
    EXPECT_EQ(table.top, -1);
    EXPECT_EQ(table.open, 0);
    EXPECT_EQ(slot(w).save, nullptr);
}

TEST(Wclose, LowerWindowUnderAnother) {
    fresh();
    pattern();
    const Screen before = snap();
    const int a = zf::wopen(2, 2, 12, 40, 1);
    zf::wputs(a, "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA");
    const int b = zf::wopen(6, 20, 18, 70, 3);
    zf::wputs(b, "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB");
    Screen with_b = snap();
    EXPECT_EQ(zf::wclose(a), 0);
    // B is intact; where A showed, the background is back.
    for (int r = 6; r <= 18; ++r)
        for (int c = 20; c <= 70; ++c) {
            const int i = 2 * (r * 80 + c);
            ASSERT_EQ(snap()[i], with_b[i]) << r << "," << c;
        }
    EXPECT_EQ(ch(3, 3), before[2 * (3 * 80 + 3)]);
    EXPECT_EQ(stack_order(), std::vector<int>{b});
    // B's cursor: after its text, the hardware cursor is on it again.
    EXPECT_EQ(cursor(), std::make_pair(6 + 1 + 1, 21 + 14));
    EXPECT_EQ(zf::wclose(b), 0);
    EXPECT_SCREEN(before);
}

TEST(Wclose, MiddleOfThreeRelinksTheStack) {
    fresh();
    pattern();
    const Screen before = snap();
    const int a = zf::wopen(2, 2, 12, 40, 1);
    const int b = zf::wopen(4, 10, 14, 50, 2);
    const int c = zf::wopen(6, 20, 16, 60, 3);
    zf::wputs(c, "top");
    EXPECT_EQ(zf::wclose(b), 0);
    EXPECT_EQ(stack_order(), (std::vector<int>{a, c}));
    EXPECT_EQ(slot(a).above, c);
    EXPECT_EQ(slot(c).below, a);
    EXPECT_EQ(cursor(), std::make_pair(7, 24));
    EXPECT_EQ(zf::wclose(a), 0);
    EXPECT_EQ(slot(c).below, -1);
    EXPECT_EQ(zf::wclose(c), 0);
    EXPECT_SCREEN(before);
}

TEST(Wclose, NoScratchImageChangesNothing) {
    fresh();
    pattern();
    const int a = zf::wopen(2, 2, 12, 40, 1);
    const int b = zf::wopen(6, 20, 18, 70, 3);
    zf::wputs(b, "hello");
    const Screen before = snap();
    const auto cur = cursor();
    pc::headless().fail_allocs(0, 1);
    EXPECT_EQ(zf::wclose(a), -1);
    EXPECT_SCREEN(before);
    EXPECT_EQ(cursor(), cur);
    EXPECT_EQ(stack_order(), (std::vector<int>{a, b}));
    EXPECT_EQ(table.open, 2);
    EXPECT_EQ(slot(a).inuse, 1);
    EXPECT_EQ(pc::headless().port(0x3D8), 0x29);
    // Closing the top window needs no scratch image.
    pc::headless().fail_allocs(0, 5);
    EXPECT_EQ(zf::wclose(b), 0);
    pc::headless().fail_allocs(-1, 0);
    EXPECT_EQ(stack_order(), std::vector<int>{a});
}

TEST(Wcloseall, RestoresTheScreenAndHomesTheCursor) {
    fresh();
    pattern();
    const Screen before = snap();
    for (int i = 0; i < 10; ++i) {
        const int w = zf::wopen(i, i * 3, i + 8, i * 3 + 25, i % 6);
        zf::wprintf(w, "window %d", w);
    }
    zf::wactivate(3);
    zf::wclose(6);
    zf::wcloseall();
    EXPECT_SCREEN(before);
    EXPECT_EQ(cursor(), std::make_pair(0, 0));
    EXPECT_EQ(table.top, -1);
    EXPECT_EQ(table.open, 0);
}

TEST(Wcloseall, SucceedsEvenWhenTheHeapFails) {
    fresh();
    pattern();
    const Screen before = snap();
    for (int i = 0; i < 5; ++i) zf::wopen(i, i, i + 10, i + 30, 1);
    pc::headless().fail_allocs(0, 1000);
    zf::wcloseall();
    pc::headless().fail_allocs(-1, 0);
    EXPECT_SCREEN(before);
}

TEST(Wclose, MonochromeDoesNotTouchThePorts) {
    fresh(7);
    pattern();
    const Screen before = snap();
    const unsigned reads = pc::detail::fast_ports.status_reads;
    const int a = zf::wopen(2, 2, 12, 40, 1);
    zf::wopen(6, 20, 18, 70, 3);
    zf::wclose(a);
    zf::wcloseall();
    EXPECT_EQ(pc::detail::fast_ports.status_reads, reads);
    EXPECT_SCREEN(before);
}

}  // namespace
