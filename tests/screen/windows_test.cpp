// The window table, border boxes, opening and closing.
#include "pc/machine/fast/fast_services.h"
#include "screen_util.h"

namespace {

using namespace screentest;
using zf::scr::table;

// ---- drawbox per style ---------------------------------------------------------

struct BoxCase {
    int style;
    const char* box;     // the 4 by 3 box as it shows on a screen of dots
    unsigned char code;  // its corner's code: some codes show only as a blank
};

void PrintTo(const BoxCase& c, std::ostream* os) {
    *os << "style " << c.style << "\n" << c.box;
}

// The 4 by 3 box with the ring of dots around it.
std::string framed(const std::string& box) {
    std::string out = "......\n.";
    for (char c : box) out += c == '\n' ? std::string(".\n.") : std::string(1, c);
    return out + ".\n......";
}

class DrawboxStyle : public ::testing::TestWithParam<BoxCase> {};

TEST_P(DrawboxStyle, CharactersCornersAndCursor) {
    fresh();
    pc::headless().fill('.', 0x70);
    const BoxCase b = GetParam();
    zf::wdefcolor(0x07, 0x3B);
    zf::drawbox(10, 20, 12, 23, b.style);
    // The inside and the cells around the box are left alone.
    EXPECT_EQ(text(9, 19, 13, 24), framed(b.box));
    EXPECT_EQ(attrs(9, 19, 13, 24, {{0x3B, 'B'}, {0x70, '.'}}),
              "......\n"
              ".BBBB.\n"
              ".B..B.\n"
              ".BBBB.\n"
              "......");
    EXPECT_EQ(ch(10, 20), b.code);
    EXPECT_EQ(cursor(), std::make_pair(12, 23));
}

INSTANTIATE_TEST_SUITE_P(Styles, DrawboxStyle,
                         ::testing::Values(BoxCase{1,
                                                   "┌──┐\n"
                                                   "│..│\n"
                                                   "└──┘",
                                                   0xDA},
                                           BoxCase{2,
                                                   "╒══╕\n"
                                                   "│..│\n"
                                                   "╘══╛",
                                                   0xD5},
                                           BoxCase{3,
                                                   "╔══╗\n"
                                                   "║..║\n"
                                                   "╚══╝",
                                                   0xC9},
                                           BoxCase{4,
                                                   "╓──╖\n"
                                                   "║..║\n"
                                                   "╙──╜",
                                                   0xD6},
                                           BoxCase{5,
                                                   "+--+\n"
                                                   "|..|\n"
                                                   "+--+",
                                                   '+'},
                                           BoxCase{219,
                                                   "████\n"
                                                   "█..█\n"
                                                   "████",
                                                   219},
                                           BoxCase{176,
                                                   "░░░░\n"
                                                   "░..░\n"
                                                   "░░░░",
                                                   176},
                                           // Code 0 shows as a blank, FFh as a no-break space.
                                           BoxCase{0,
                                                   "    \n"
                                                   " .. \n"
                                                   "    ",
                                                   0},
                                           BoxCase{0x1FF,
                                                   "\u00A0\u00A0\u00A0\u00A0\n"
                                                   "\u00A0..\u00A0\n"
                                                   "\u00A0\u00A0\u00A0\u00A0",
                                                   0xFF}),
                         [](const auto& info) {
                             return "style" + std::to_string(info.param.style);
                         });

TEST(Drawbox, ThreeByThree) {
    fresh();
    zf::drawbox(0, 0, 2, 2, 1);
    EXPECT_EQ(text(0, 0, 2, 2),
              "┌─┐\n"
              "│ │\n"
              "└─┘");
    EXPECT_EQ(cursor(), std::make_pair(2, 2));
}

TEST(Drawbox, TwoRowsAndTwoColumns) {
    fresh();
    zf::drawbox(3, 3, 4, 8, 1);  // only the top and bottom lines
    EXPECT_EQ(text(3, 3, 4, 8),
              "┌────┐\n"
              "└────┘");
    zf::drawbox(10, 10, 13, 11, 3);  // corners, no horizontal characters
    EXPECT_EQ(text(10, 10, 13, 12),
              "╔╗ \n"
              "║║ \n"
              "║║ \n"
              "╚╝ ");
}

// ---- attributes ------------------------------------------------------------------

TEST(Attributes, SetattrQueryAndMonochrome) {
    fresh(7);
    EXPECT_EQ(zf::setattr(-1), 0x07);
    EXPECT_EQ(zf::setattr(-1), 0x07);
    EXPECT_EQ(zf::setattr(0x1E), 0x0F);
    EXPECT_EQ(zf::setattr(-1), 0x0F);
    // Text and border both take the mapped attribute.
    zf::wopen(2, 2, 4, 6, 1);
    EXPECT_EQ(attrs(2, 2, 4, 6),
              "0F 0F 0F 0F 0F\n"
              "0F 0F 0F 0F 0F\n"
              "0F 0F 0F 0F 0F");
}

TEST(Attributes, ColourSetattrAndWdefcolor) {
    fresh(3);
    EXPECT_EQ(zf::setattr(0x1E), 0x1E);
    zf::wdefcolor(0x4E, 0x71);
    EXPECT_EQ(zf::setattr(-1), 0x4E);
    const int w = zf::wopen(2, 2, 6, 12, 1);
    const picture::Legend legend = {{0x71, 'b'}, {0x4E, 't'}, {0x2F, 'T'}, {0x3F, 'B'}};
    EXPECT_EQ(attrs(2, 2, 6, 12, legend),
              "bbbbbbbbbbb\n"
              "btttttttttb\n"
              "btttttttttb\n"
              "btttttttttb\n"
              "bbbbbbbbbbb");
    zf::wsetcolor(w, 0x2F, 0x3F);
    EXPECT_EQ(attrs(3, 3, 3, 3), "4E");  // nothing redrawn
    // The new colours are the window's from its next text and separator on.
    zf::wputs(w, "x");
    zf::whline(w, 1);
    EXPECT_EQ(attrs(2, 2, 6, 12, legend),
              "bbbbbbbbbbb\n"
              "bTttttttttb\n"
              "BBBBBBBBBBB\n"
              "btttttttttb\n"
              "bbbbbbbbbbb");
}

TEST(Attributes, MonochromeWindowsMapEverything) {
    fresh(7);
    zf::wdefcolor(0x4E, 0x71);
    EXPECT_EQ(zf::setattr(-1), 0x0F);
    const int first = zf::wopen(2, 2, 4, 6, 1);
    EXPECT_EQ(attrs(2, 2, 4, 6, {{0x70, 'b'}, {0x0F, 't'}}),
              "bbbbb\n"
              "btttb\n"
              "bbbbb");
    zf::wclose(first);
    // Attributes set behind monoattr's back are mapped by wopen.
    table.deftext = 0x17;
    table.defbord = 0x20;
    const int w = zf::wopen(2, 2, 6, 12, 1);
    const picture::Legend legend = {{0x70, 'b'}, {0x07, 't'}, {0x8F, 'T'}, {0x00, 'B'}};
    EXPECT_EQ(attrs(2, 2, 4, 12, legend),
              "bbbbbbbbbbb\n"
              "btttttttttb\n"
              "btttttttttb");
    zf::wsetcolor(w, 0x9E, 0x00);
    zf::wputs(w, "x");
    zf::whline(w, 1);
    EXPECT_EQ(attrs(2, 2, 4, 12, legend),
              "bbbbbbbbbbb\n"
              "bTttttttttb\n"
              "BBBBBBBBBBB");
}

// ---- opening -------------------------------------------------------------------------

TEST(Wopen, ClearsTheRectangleAndHomesTheCursor) {
    fresh();
    pattern();
    const Screen before = snap();
    zf::setattr(0x1E);
    const int w = zf::wopen(5, 10, 9, 30, 2);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(text(5, 10, 9, 30),
              "╒═══════════════════╕\n"
              "│                   │\n"
              "│                   │\n"
              "│                   │\n"
              "╘═══════════════════╛");
    EXPECT_EQ(attrs(5, 10, 9, 30, {{0x1E, 'a'}}), lines(5, repeat(21, "a")));
    EXPECT_EQ(cursor(), std::make_pair(6, 11));
    EXPECT_EQ(diff_outside(before, 5, 10, 9, 30), "");
    EXPECT_EQ(pc::headless().port(0x3D8), 0x29);
    // The scrolling region is the whole inner area: the fourth line scrolls
    // the first away.
    zf::wputs(w, "1\n2\n3\n4");
    EXPECT_EQ(text(6, 11, 8, 12),
              "2 \n"
              "3 \n"
              "4 ");
}

TEST(Wopen, WrowsAndWcols) {
    fresh();
    const int a = zf::wopen(5, 10, 9, 30, 1);
    const int b = zf::wopen(5, 10, 9, 30, 0);
    EXPECT_EQ(zf::wrows(a), 2);
    EXPECT_EQ(zf::wcols(a), 18);
    EXPECT_EQ(zf::wrows(b), 4);
    EXPECT_EQ(zf::wcols(b), 20);
    // Without a border the region takes all five rows.
    zf::wputs(b, "1\n2\n3\n4\n5\n6");
    EXPECT_EQ(text(5, 10, 9, 10), "2\n3\n4\n5\n6");
}

TEST(Wopen, BorderlessTextStartsAtTheOuterCorner) {
    fresh();
    pattern();
    const int w = zf::wopen(4, 4, 6, 9, 0);
    EXPECT_EQ(zf::wrows(w), 2);
    EXPECT_EQ(cursor(), std::make_pair(4, 4));
    EXPECT_EQ(text(4, 4, 6, 9), lines(3, "      "));  // no border drawn
    zf::wputs(w, "Hi");
    EXPECT_EQ(text(4, 4, 4, 9), "Hi    ");
    const int one = zf::wopen(20, 70, 20, 70, 0);  // a single cell
    EXPECT_EQ(zf::wrows(one), 0);
    EXPECT_EQ(zf::wcols(one), 0);
    zf::wputch(one, 'Z');
    EXPECT_EQ(text(20, 70, 20, 70), "Z");
    // wputs wraps after the last column, and on the region's bottom line
    // that scrolls the (one-line) region: the character scrolls away.
    zf::wputs(one, "Y");
    EXPECT_EQ(text(20, 70, 20, 70), " ");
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
    zf::wputs(0, "0");
    EXPECT_EQ(zf::wopen(1, 1, 6, 6, 1), 1);
    EXPECT_EQ(zf::wopen(2, 2, 7, 7, 1), 2);
    EXPECT_EQ(zf::wclose(1), 0);
    EXPECT_EQ(zf::wopen(3, 3, 8, 8, 1), 1);
    zf::wputs(1, "1");
    EXPECT_EQ(table.top, 1);
    // The new 1 on top of 2, which is on top of 0.
    EXPECT_EQ(text(0, 0, 8, 8),
              "┌────┐   \n"
              "│0   │   \n"
              "│ ┌────┐ \n"
              "│ │┌────┐\n"
              "│ ││1   │\n"
              "└─││    │\n"
              "  ││    │\n"
              "  └│    │\n"
              "   └────┘");
    EXPECT_EQ(zf::wclose(0), 0);
    EXPECT_EQ(zf::wopen(3, 3, 8, 8, 1), 0);
    EXPECT_EQ(table.top, 0);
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
    // The table is as it was: one window, on top, with nothing above it.
    EXPECT_EQ(table.top, a);
    EXPECT_EQ(table.open, 1);
    EXPECT_EQ(slot(a).above, -1);
    EXPECT_EQ(zf::wrows(1), -1);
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
    EXPECT_EQ(zf::wrows(w), -1);  // the handle names no window now
}

TEST(Wclose, LowerWindowUnderAnother) {
    fresh();
    pattern();
    const Screen before = snap();
    const int a = zf::wopen(2, 2, 12, 40, 1);
    zf::wputs(a, "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA");
    const int b = zf::wopen(6, 20, 18, 70, 3);
    zf::wputs(b, "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB");
    const Screen with_b = snap();
    EXPECT_EQ(zf::wclose(a), 0);
    // B is intact; where A showed, the background is back.
    EXPECT_EQ(diff_in(with_b, 6, 20, 18, 70), "");
    EXPECT_EQ(diff_outside(before, 6, 20, 18, 70), "");
    EXPECT_EQ(table.top, b);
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
    EXPECT_EQ(zf::wrows(a), 8);  // still open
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
