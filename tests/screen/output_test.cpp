// Window text output and scrolling.
#include <cstring>

#include "screen_util.h"

namespace {

using namespace screentest;
using zf::scr::table;

// Inner-area text of window w, row r, columns c0 to c1.
std::string inner(int w, int r, int c0, int c1) {
    const auto& s = slot(w);
    return chars(s.top + s.hasborder + r, s.left + s.hasborder + c0, s.left + s.hasborder + c1);
}
std::string inner_row(int w, int r) {
    return inner(w, r, 0, zf::wcols(w));
}
unsigned char inner_attr(int w, int r, int c) {
    const auto& s = slot(w);
    return attr(s.top + s.hasborder + r, s.left + s.hasborder + c);
}
std::pair<int, int> wcursor(int w) {
    return {slot(w).row, slot(w).col};
}
std::pair<int, int> screen_of(int w, int r, int c) {
    const auto& s = slot(w);
    return {s.top + s.hasborder + r, s.left + s.hasborder + c};
}

// Writes "Line N" on each inner row N.
void number_lines(int w) {
    for (int r = 0; r <= zf::wrows(w); ++r) {
        zf::wgotoxy(w, r, 0);
        zf::wprintf(w, "Line %d", r);
    }
}

// Runs each case with BIOS and with memory-copy scrolling.
class Output : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        fresh();
        pattern();
        zf::setmscroll(GetParam());
    }
};

INSTANTIATE_TEST_SUITE_P(ScrollModes, Output, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param ? "memory" : "bios"; });

TEST_P(Output, WrapsAfterTheLastInnerColumn) {
    const int w = zf::wopen(5, 10, 10, 21, 1);
    ASSERT_EQ(zf::wcols(w), 9);
    EXPECT_EQ(zf::wputs(w, "ABCDEFGHIJKL"), 0);
    EXPECT_EQ(inner_row(w, 0), "ABCDEFGHIJ");
    EXPECT_EQ(inner_row(w, 1), "KL        ");
    EXPECT_EQ(wcursor(w), std::make_pair(1, 2));
    EXPECT_EQ(cursor(), screen_of(w, 1, 2));
}

TEST_P(Output, LineFeedOnTheRegionBottomScrollsOnlyTheRegion) {
    zf::setattr(0x1E);
    const int w = zf::wopen(2, 5, 14, 76, 1);
    number_lines(w);
    zf::wsetscroll(w, 2, 6);  // rows 0-1 and 7-10 frozen
    zf::wgotoxy(w, 6, 4);
    zf::wsetcolor(w, 0x2B, 0x1E);
    EXPECT_EQ(zf::wputs(w, "\n"), 0);
    EXPECT_EQ(wcursor(w), std::make_pair(6, 0));
    EXPECT_EQ(cursor(), screen_of(w, 6, 0));
    EXPECT_EQ(inner(w, 0, 0, 5), "Line 0");
    EXPECT_EQ(inner(w, 1, 0, 5), "Line 1");
    EXPECT_EQ(inner(w, 2, 0, 5), "Line 3");  // Line 2 is lost
    EXPECT_EQ(inner(w, 5, 0, 5), "Line 6");
    EXPECT_EQ(inner_row(w, 6), std::string(70, ' '));
    EXPECT_EQ(inner_attr(w, 6, 10), 0x2B);  // the window's textattr
    for (int r = 7; r <= 9; ++r) EXPECT_EQ(inner(w, r, 0, 5), "Line " + std::to_string(r));
    EXPECT_EQ(inner(w, 10, 0, 6), "Line 10");
    // Text on the bottom line wraps by scrolling too.
    zf::wputs(w, std::string(75, 'x').c_str());
    EXPECT_EQ(inner(w, 5, 0, 4), std::string(5, 'x'));
    EXPECT_EQ(inner(w, 6, 0, 5), "xxxxx ");
    EXPECT_EQ(inner(w, 4, 0, 5), "Line 6");
    EXPECT_EQ(inner(w, 7, 0, 5), "Line 7");
    EXPECT_EQ(inner(w, 1, 0, 5), "Line 1");
}

TEST_P(Output, FrozenLineBelowTheRegionIsOverwritten) {
    const int w = zf::wopen(0, 0, 7, 39, 0);  // 8 rows, no border
    number_lines(w);
    zf::wsetscroll(w, 0, 5);
    zf::wgotoxy(w, 6, 0);
    zf::wputs(w, "\nA\nB");
    // Below the region a line feed moves down until held on the last row.
    EXPECT_EQ(inner(w, 7, 0, 5), "Bine 7");
    EXPECT_EQ(inner(w, 6, 0, 5), "Line 6");
    EXPECT_EQ(inner(w, 0, 0, 5), "Line 0");  // nothing scrolled
    EXPECT_EQ(wcursor(w), std::make_pair(7, 1));
}

TEST_P(Output, Tabs) {
    const int w = zf::wopen(3, 3, 8, 25, 1);
    ASSERT_EQ(zf::wcols(w), 20);
    zf::wputs(w, "\t");
    EXPECT_EQ(wcursor(w), std::make_pair(0, 8));
    zf::wputs(w, "\t");
    EXPECT_EQ(wcursor(w), std::make_pair(0, 16));
    zf::wputs(w, "\t");  // 16 > 12: column 0 of the same row
    EXPECT_EQ(wcursor(w), std::make_pair(0, 0));
    zf::wputs(w, "ab\tc");
    EXPECT_EQ(inner(w, 0, 0, 10), "ab        c");
    EXPECT_EQ(cursor(), screen_of(w, 0, 11));
}

TEST_P(Output, FormFeedClearsOnlyTheRegion) {
    const int w = zf::wopen(2, 5, 14, 76, 1);
    number_lines(w);
    zf::wsetscroll(w, 3, 7);
    zf::wputs(w, "\f");
    EXPECT_EQ(inner(w, 2, 0, 5), "Line 2");
    for (int r = 3; r <= 7; ++r) EXPECT_EQ(inner_row(w, r), std::string(70, ' '));
    EXPECT_EQ(inner(w, 8, 0, 5), "Line 8");
    EXPECT_EQ(wcursor(w), std::make_pair(3, 0));
    EXPECT_EQ(cursor(), screen_of(w, 3, 0));
    zf::wputs(w, "Z");
    EXPECT_EQ(inner(w, 3, 0, 0), "Z");
}

TEST_P(Output, CarriageReturnAndOtherControlCodes) {
    const int w = zf::wopen(2, 5, 14, 76, 1);
    zf::wputs(w, "hello\rJ\x01");
    EXPECT_EQ(inner(w, 0, 0, 4), "J\x01llo");
    EXPECT_EQ(wcursor(w), std::make_pair(0, 2));
}

TEST_P(Output, GotoxyLimitsAndWputat) {
    const int w = zf::wopen(2, 5, 14, 76, 1);
    zf::wgotoxy(w, 100, 100);
    EXPECT_EQ(wcursor(w), std::make_pair(10, 69));
    EXPECT_EQ(cursor(), std::make_pair(13, 75));
    EXPECT_EQ(zf::wputat(w, 2, 2, "+"), 0);
    EXPECT_EQ(inner(w, 2, 2, 2), "+");
    EXPECT_EQ(wcursor(w), std::make_pair(2, 3));
    const int v = zf::wopen(20, 0, 24, 9, 0);
    zf::wgotoxy(v, 9, 99);
    EXPECT_EQ(cursor(), std::make_pair(24, 9));
}

TEST_P(Output, PutchBackspaceAndNoWrap) {
    const int w = zf::wopen(5, 10, 10, 21, 1);
    zf::wputs(w, "abc");
    zf::wputch(w, 8);
    EXPECT_EQ(wcursor(w), std::make_pair(0, 2));
    EXPECT_EQ(inner(w, 0, 0, 2), "abc");  // nothing erased
    zf::wputch(w, 'Q');
    EXPECT_EQ(inner(w, 0, 0, 2), "abQ");
    for (int i = 0; i < 12; ++i) zf::wputch(w, '0' + i);
    // Held on the last inner column, which is overwritten.
    EXPECT_EQ(inner_row(w, 0), "abQ012345;");
    EXPECT_EQ(inner_row(w, 1), "          ");
}

TEST_P(Output, InsertDeleteBlank) {
    const int w = zf::wopen(2, 5, 14, 76, 1);
    number_lines(w);
    EXPECT_EQ(zf::winsert(w, 8, 1), 0);
    EXPECT_EQ(inner(w, 7, 0, 5), "Line 7");
    EXPECT_EQ(inner_row(w, 8), std::string(70, ' '));
    EXPECT_EQ(inner(w, 9, 0, 5), "Line 8");
    EXPECT_EQ(inner(w, 10, 0, 5), "Line 9");  // Line 10 dropped off
    EXPECT_EQ(wcursor(w), std::make_pair(8, 0));
    EXPECT_EQ(cursor(), screen_of(w, 8, 0));

    number_lines(w);
    zf::wgotoxy(w, 1, 1);
    EXPECT_EQ(zf::wdelete(w, 8, 1), 0);
    EXPECT_EQ(inner(w, 7, 0, 5), "Line 7");
    EXPECT_EQ(inner(w, 8, 0, 5), "Line 9");
    EXPECT_EQ(inner(w, 9, 0, 6), "Line 10");
    EXPECT_EQ(inner_row(w, 10), std::string(70, ' '));
    EXPECT_EQ(wcursor(w), std::make_pair(1, 1));  // wdelete leaves the cursor

    number_lines(w);
    EXPECT_EQ(zf::wblank(w, 7), 0);
    for (int r = 0; r <= 10; ++r)
        if (r == 7)
            EXPECT_EQ(inner_row(w, r), std::string(70, ' '));
        else
            EXPECT_EQ(inner(w, r, 0, 5), (r == 10 ? "Line 1" : "Line " + std::to_string(r)));
    EXPECT_EQ(wcursor(w), std::make_pair(7, 0));

    const Screen before = snap();
    EXPECT_EQ(zf::winsert(w, 11, 1), -1);
    EXPECT_EQ(zf::wdelete(w, -1, 1), -1);
    EXPECT_EQ(zf::wblank(w, 11), -1);
    EXPECT_SCREEN(before);
}

TEST_P(Output, InsertAndDeleteSeveralOrZeroLines) {
    const int w = zf::wopen(2, 5, 14, 76, 1);
    number_lines(w);
    zf::winsert(w, 2, 3);
    EXPECT_EQ(inner(w, 1, 0, 5), "Line 1");
    for (int r = 2; r <= 4; ++r) EXPECT_EQ(inner_row(w, r), std::string(70, ' '));
    EXPECT_EQ(inner(w, 5, 0, 5), "Line 2");
    number_lines(w);
    zf::wdelete(w, 4, 0);  // zero lines: the rest of the region is blanked
    EXPECT_EQ(inner(w, 3, 0, 5), "Line 3");
    for (int r = 4; r <= 10; ++r) EXPECT_EQ(inner_row(w, r), std::string(70, ' '));
}

// With scrtop above 0 the row still counts from the inner area's top, as
// every row argument does; the scrolled lines end at the region's bottom,
// and a row outside the region is refused with nothing drawn.
TEST_P(Output, InsertDeleteInARegionStartingLower) {
    const int w = zf::wopen(2, 5, 14, 76, 1);
    number_lines(w);
    zf::wsetscroll(w, 3, 8);
    EXPECT_EQ(zf::winsert(w, 5, 1), 0);
    EXPECT_EQ(inner(w, 4, 0, 5), "Line 4");
    EXPECT_EQ(inner_row(w, 5), std::string(70, ' '));
    EXPECT_EQ(inner(w, 6, 0, 5), "Line 5");
    EXPECT_EQ(inner(w, 8, 0, 5), "Line 7");  // Line 8 dropped off the region
    EXPECT_EQ(inner(w, 9, 0, 5), "Line 9");  // below the region: untouched
    EXPECT_EQ(wcursor(w), std::make_pair(5, 0));
    number_lines(w);
    EXPECT_EQ(zf::wdelete(w, 3, 2), 0);
    EXPECT_EQ(inner(w, 2, 0, 5), "Line 2");
    EXPECT_EQ(inner(w, 3, 0, 5), "Line 5");
    EXPECT_EQ(inner(w, 6, 0, 5), "Line 8");
    EXPECT_EQ(inner_row(w, 7), std::string(70, ' '));
    EXPECT_EQ(inner(w, 9, 0, 5), "Line 9");
    const Screen before = snap();
    EXPECT_EQ(zf::winsert(w, 2, 1), -1);  // above the region
    EXPECT_EQ(zf::wdelete(w, 9, 1), -1);  // below it
    EXPECT_EQ(zf::wblank(w, 10), -1);
    EXPECT_SCREEN(before);
}

TEST_P(Output, ScrollAndClear) {
    const int w = zf::wopen(2, 5, 14, 76, 1);
    number_lines(w);
    zf::wsetscroll(w, 1, 9);
    zf::wscroll(w, 1, 2);
    EXPECT_EQ(inner(w, 0, 0, 5), "Line 0");
    EXPECT_EQ(inner_row(w, 1), std::string(70, ' '));
    EXPECT_EQ(inner_row(w, 2), std::string(70, ' '));
    EXPECT_EQ(inner(w, 3, 0, 5), "Line 1");
    EXPECT_EQ(inner(w, 9, 0, 5), "Line 7");
    EXPECT_EQ(inner(w, 10, 0, 6), "Line 10");
    zf::wgotoxy(w, 5, 5);
    zf::wcls(w);
    EXPECT_EQ(inner(w, 0, 0, 5), "Line 0");
    for (int r = 1; r <= 9; ++r) EXPECT_EQ(inner_row(w, r), std::string(70, ' '));
    EXPECT_EQ(inner(w, 10, 0, 6), "Line 10");
    EXPECT_EQ(wcursor(w), std::make_pair(1, 0));
    zf::wgotoxy(w, 5, 5);
    zf::whome(w);
    EXPECT_EQ(wcursor(w), std::make_pair(1, 0));
}

TEST_P(Output, RegionBeyondTheWindowNeverScrollsOutside) {
    const int w = zf::wopen(2, 5, 8, 30, 1);
    const Screen before = snap();
    zf::wsetscroll(w, 0, 40);
    number_lines(w);
    zf::wputs(w, "\nmore\nmore\n");
    zf::wscroll(w, 0, 1);
    for (int r = 9; r < 25; ++r)
        for (int c = 0; c < 80; ++c) ASSERT_EQ(ch(r, c), before[2 * (r * 80 + c)]);
}

TEST_P(Output, Wprintf) {
    const int w = zf::wopen(2, 5, 14, 76, 1);
    zf::wputs(w, "first");
    zf::wprintf(w, "\nCounting: %d", 5);
    EXPECT_EQ(inner(w, 1, 0, 10), "Counting: 5");
    EXPECT_EQ(wcursor(w), std::make_pair(1, 11));
}

TEST_P(Output, WprintfCutsAt79Characters) {
    const int w = zf::wopen(0, 0, 24, 79, 0);
    zf::wprintf(w, "%s%s", std::string(60, 'a').c_str(), std::string(60, 'b').c_str());
    EXPECT_EQ(inner(w, 0, 0, 79), std::string(60, 'a') + std::string(19, 'b') + " ");
    EXPECT_EQ(wcursor(w), std::make_pair(0, 79));
}

TEST_P(Output, WprintfWithoutItsBufferWritesNothing) {
    const int w = zf::wopen(2, 5, 14, 76, 1);
    const Screen before = snap();
    pc::headless().fail_allocs(0, 1);
    zf::wprintf(w, "text %d", 1);
    EXPECT_SCREEN(before);
    zf::wprintf(w, "text %d", 2);
    EXPECT_EQ(inner(w, 0, 0, 5), "text 2");
}

TEST_P(Output, CenteredText) {
    const int w = zf::wopen(2, 5, 14, 76, 1);
    ASSERT_EQ(zf::wcols(w), 69);
    EXPECT_EQ(zf::wcenter(w, 3, "seventeen letters"), 0);
    EXPECT_EQ(inner(w, 3, 27, 43), "seventeen letters");
    EXPECT_EQ(inner(w, 3, 26, 26), " ");
    zf::center(20, "ten chars!", 0x4F);
    EXPECT_EQ(chars(20, 34, 43), "ten chars!");
    EXPECT_EQ(attr(20, 34), 0x4F);
    EXPECT_NE(ch(20, 33), ' ');  // center bypasses the windows: pattern left
}

TEST_P(Output, WcputsKeepsTheAttribute) {
    const int w = zf::wopen(2, 5, 14, 76, 1);
    EXPECT_EQ(zf::wcputs(w, "red", 0x4C), 0);
    EXPECT_EQ(inner_attr(w, 0, 0), 0x4C);
    EXPECT_EQ(slot(w).textattr, 0x4C);
    EXPECT_EQ(slot(w).bordattr, 0x4C);
    zf::wputs(w, "x");
    EXPECT_EQ(inner_attr(w, 0, 3), 0x4C);
}

TEST_P(Output, BadHandlesWriteNothing) {
    const int w = zf::wopen(2, 5, 14, 76, 1);
    const int v = zf::wopen(4, 5, 10, 30, 1);
    zf::wclose(v);
    const Screen before = snap();
    EXPECT_EQ(zf::wputs(-1, "x"), -1);
    EXPECT_EQ(zf::wputs(25, "x"), -1);
    EXPECT_EQ(zf::wputs(v, "x"), -1);
    EXPECT_EQ(zf::wputat(v, 1, 1, "x"), -1);
    EXPECT_EQ(zf::wcenter(v, 1, "x"), -1);
    zf::wprintf(v, "%d", 3);
    EXPECT_SCREEN(before);
    EXPECT_EQ(table.top, w);
}

TEST_P(Output, SetscrollChangesNothingElse) {
    const int a = zf::wopen(2, 5, 14, 76, 1);
    const int b = zf::wopen(4, 8, 12, 40, 1);
    zf::wputs(b, "b");
    const Screen before = snap();
    const auto cur = cursor();
    zf::wsetscroll(a, 2, 5);
    EXPECT_SCREEN(before);
    EXPECT_EQ(cursor(), cur);
    EXPECT_EQ(table.top, b);
    EXPECT_EQ(slot(a).scrtop, 2);
    EXPECT_EQ(slot(a).scrbot, 5);
}

}  // namespace
