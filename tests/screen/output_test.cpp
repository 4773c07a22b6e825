// Window text output and scrolling.
#include <cstring>

#include "screen_util.h"

namespace {

using namespace screentest;
using zf::scr::table;

// A window opened for a test, with where its inner area lies on the screen.
struct Win {
    // The window's handle, its outer top left corner on the screen, and the border's thickness: 1
    // when open() is given a nonzero style, 0 otherwise.
    int w, top, left, b;

    // Inner-area text, rows r0 to r1 and columns c0 to c1, one line a row.
    std::string inner(int r0, int c0, int r1, int c1) const {
        // Both corners are inclusive. Inner cell (0, 0) lies at top + b, left + b, so the same
        // test coordinates hold with or without a border.
        return text(top + b + r0, left + b + c0, top + b + r1, left + b + c1);
    }
    std::string inner(int r, int c0, int c1) const { return inner(r, c0, r, c1); }
    // wcols gives the last column's index, not a count: a wcols of 69 yields a string of 70
    // characters.
    std::string inner_row(int r) const { return inner(r, 0, zf::wcols(w)); }
    std::string inner_attrs(int r, int c0, int c1) const {
        return attrs(top + b + r, left + b + c0, top + b + r, left + b + c1);
    }
    // The hardware cursor in inner-area coordinates: after a write it
    // stands on the window's own cursor.
    std::pair<int, int> cursor() const {
        // The qualified name is needed because inside Win the member cursor() hides the free one,
        // which gives screen coordinates.
        return {screentest::cursor().first - top - b, screentest::cursor().second - left - b};
    }
    std::pair<int, int> screen_of(int r, int c) const { return {top + b + r, left + b + c}; }
};

Win open(int top, int left, int bottom, int right, int style) {
    return {zf::wopen(top, left, bottom, right, style), top, left, style != 0 ? 1 : 0};
}

// Writes "Line N" on each inner row N, padded to eight characters so that
// numbering again covers what the last numbering left.
void number_lines(const Win& win) {
    // wrows is the last row's index, so the loop must include it. Neither scroll region nor cursor
    // matters beforehand, as wgotoxy addresses the whole inner area. The cursor ends on the last
    // row after column 7, which later cases rely on.
    for (int r = 0; r <= zf::wrows(win.w); ++r) {
        zf::wgotoxy(win.w, r, 0);
        // Five characters of "Line " and a field of three make the eight. Without a line feed,
        // writing the last row does not scroll.
        zf::wprintf(win.w, "Line %-3d", r);
    }
}

// Runs each case with BIOS and with memory-copy scrolling.
class Output : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        fresh();
        // The pattern puts nonblank text behind the windows, so a cell left alone can be told from
        // one that was blanked.
        pattern();
        zf::setmscroll(GetParam());
    }
};

// The expectations are the same for both values, so the two scrolling methods must give identical
// screens. The lambda only names the instances.
INSTANTIATE_TEST_SUITE_P(ScrollModes, Output, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param ? "memory" : "bios"; });

TEST_P(Output, WrapsAfterTheLastInnerColumn) {
    const Win w = open(5, 10, 10, 21, 1);
    // Columns 10 to 21 are twelve; less two for the border, ten remain, with 9 as the last index.
    ASSERT_EQ(zf::wcols(w.w), 9);
    // A to J fill columns 0 to 9, then K and L go to row 1, which leaves the cursor at column 2.
    EXPECT_EQ(zf::wputs(w.w, "ABCDEFGHIJKL"), 0);
    EXPECT_EQ(text(5, 10, 8, 21),
              "┌──────────┐\n"
              "│ABCDEFGHIJ│\n"
              "│KL        │\n"
              "│          │");
    EXPECT_EQ(w.cursor(), std::make_pair(1, 2));
}

TEST_P(Output, LineFeedOnTheRegionBottomScrollsOnlyTheRegion) {
    zf::setattr(0x1E);
    const Win w = open(2, 5, 14, 76, 1);
    number_lines(w);
    zf::wsetscroll(w.w, 2, 6);  // rows 0-1 and 7-10 frozen
    // Column 4 rather than 0, so that the cursor check shows a line feed also returning to the
    // first column.
    zf::wgotoxy(w.w, 6, 4);
    // Changed after the lines are drawn, so the blank line must take the colour in force at the
    // time of scrolling, 2B, and not the earlier 1E.
    zf::wsetcolor(w.w, 0x2B, 0x1E);
    EXPECT_EQ(zf::wputs(w.w, "\n"), 0);
    EXPECT_EQ(w.cursor(), std::make_pair(6, 0));
    // Line 2 is lost; the new line is blank in the window's text attribute.
    EXPECT_EQ(w.inner(0, 0, 10, 7),
              "Line 0  \n"
              "Line 1  \n"
              "Line 3  \n"
              "Line 4  \n"
              "Line 5  \n"
              "Line 6  \n"
              "        \n"
              "Line 7  \n"
              "Line 8  \n"
              "Line 9  \n"
              "Line 10 ");
    EXPECT_EQ(w.inner_row(6), std::string(70, ' '));
    EXPECT_EQ(w.inner_attrs(6, 9, 11), "2B 2B 2B");
    // Text on the bottom line wraps by scrolling too.
    zf::wputs(w.w, std::string(75, 'x').c_str());
    EXPECT_EQ(w.inner(0, 0, 10, 7),
              "Line 0  \n"
              "Line 1  \n"
              "Line 4  \n"
              "Line 5  \n"
              "Line 6  \n"
              "xxxxxxxx\n"
              "xxxxx   \n"
              "Line 7  \n"
              "Line 8  \n"
              "Line 9  \n"
              "Line 10 ");
}

TEST_P(Output, FrozenLineBelowTheRegionIsOverwritten) {
    const Win w = open(0, 0, 7, 39, 0);  // 8 rows, no border
    number_lines(w);
    zf::wsetscroll(w.w, 0, 5);
    zf::wgotoxy(w.w, 6, 0);
    // The first line feed goes from row 6 to row 7, where A is written. The second cannot go
    // lower, so it just returns to column 0 and B replaces A, leaving "ine 7" behind it.
    zf::wputs(w.w, "\nA\nB");
    // Below the region a line feed moves down until held on the last row;
    // nothing scrolled.
    EXPECT_EQ(w.inner(0, 0, 7, 5),
              "Line 0\n"
              "Line 1\n"
              "Line 2\n"
              "Line 3\n"
              "Line 4\n"
              "Line 5\n"
              "Line 6\n"
              "Bine 7");
    EXPECT_EQ(w.cursor(), std::make_pair(7, 1));
}

TEST_P(Output, Tabs) {
    const Win w = open(3, 3, 8, 25, 1);
    // The last column less a tab's eight gives the limit of 12 used below.
    ASSERT_EQ(zf::wcols(w.w), 20);
    zf::wputs(w.w, "\t");
    EXPECT_EQ(w.cursor(), std::make_pair(0, 8));
    zf::wputs(w.w, "\t");
    EXPECT_EQ(w.cursor(), std::make_pair(0, 16));
    zf::wputs(w.w, "\t");  // 16 > 12: column 0 of the same row
    EXPECT_EQ(w.cursor(), std::make_pair(0, 0));
    // A tab adds eight to the current column instead of seeking the next multiple of eight: from 2
    // it goes to 10, where c lands, and the cursor ends at 11.
    zf::wputs(w.w, "ab\tc");
    EXPECT_EQ(w.inner_row(0), "ab        c          ");
    EXPECT_EQ(w.cursor(), std::make_pair(0, 11));
}

TEST_P(Output, FormFeedClearsOnlyTheRegion) {
    const Win w = open(2, 5, 14, 76, 1);
    number_lines(w);
    zf::wsetscroll(w.w, 3, 7);
    // number_lines left the cursor on row 10, below the region, yet the form feed clears rows 3 to
    // 7 and homes to row 3.
    zf::wputs(w.w, "\f");
    EXPECT_EQ(w.cursor(), std::make_pair(3, 0));
    zf::wputs(w.w, "Z");
    EXPECT_EQ(w.inner(0, 0, 10, 7),
              "Line 0  \n"
              "Line 1  \n"
              "Line 2  \n"
              "Z       \n"
              "        \n"
              "        \n"
              "        \n"
              "        \n"
              "Line 8  \n"
              "Line 9  \n"
              "Line 10 ");
    for (int r = 4; r <= 7; ++r) EXPECT_EQ(w.inner_row(r), std::string(70, ' '));
}

TEST_P(Output, CarriageReturnAndOtherControlCodes) {
    const Win w = open(2, 5, 14, 76, 1);
    // The return goes to column 0 without erasing, so J replaces h. Code 1 has no control meaning
    // here: it is drawn as its glyph over e and advances the cursor.
    zf::wputs(w.w, "hello\rJ\x01");
    EXPECT_EQ(w.inner(0, 0, 4), "J☺llo");
    EXPECT_EQ(w.cursor(), std::make_pair(0, 2));
}

TEST_P(Output, GotoxyLimitsAndWputat) {
    const Win w = open(2, 5, 14, 76, 1);
    // Too large a position is clamped, not refused. The last inner cell is (10, 69), on the screen
    // 2 + 1 + 10 = 13 and 5 + 1 + 69 = 75.
    zf::wgotoxy(w.w, 100, 100);
    EXPECT_EQ(w.cursor(), std::make_pair(10, 69));
    EXPECT_EQ(cursor(), std::make_pair(13, 75));
    EXPECT_EQ(zf::wputat(w.w, 2, 2, "+"), 0);
    EXPECT_EQ(w.inner(1, 0, 3, 3),
              "    \n"
              "  + \n"
              "    ");
    EXPECT_EQ(w.cursor(), std::make_pair(2, 3));
    const int v = zf::wopen(20, 0, 24, 9, 0);
    // Without a border the limits are the window's own edges, so row 9 becomes 4, which is screen
    // row 24.
    zf::wgotoxy(v, 9, 99);
    EXPECT_EQ(cursor(), std::make_pair(24, 9));
}

TEST_P(Output, PutchBackspaceAndNoWrap) {
    const Win w = open(5, 10, 10, 21, 1);
    zf::wputs(w.w, "abc");
    zf::wputch(w.w, 8);
    EXPECT_EQ(w.cursor(), std::make_pair(0, 2));
    EXPECT_EQ(w.inner(0, 0, 2), "abc");  // nothing erased
    zf::wputch(w.w, 'Q');
    EXPECT_EQ(w.inner(0, 0, 2), "abQ");
    // Characters '0' to '5' take columns 3 to 8 and '6' reaches column 9. The next five overwrite
    // it in turn, the last being '0' + 11, a semicolon. Unlike wputs, wputch does not go on to the
    // next row.
    for (int i = 0; i < 12; ++i) zf::wputch(w.w, '0' + i);
    // Held on the last inner column, which is overwritten.
    EXPECT_EQ(text(5, 10, 7, 21),
              "┌──────────┐\n"
              "│abQ012345;│\n"
              "│          │");
}

TEST_P(Output, InsertDeleteBlank) {
    const Win w = open(2, 5, 14, 76, 1);
    number_lines(w);
    EXPECT_EQ(zf::winsert(w.w, 8, 1), 0);
    EXPECT_EQ(w.cursor(), std::make_pair(8, 0));
    // Line 10 dropped off.
    EXPECT_EQ(w.inner(6, 0, 10, 7),
              "Line 6  \n"
              "Line 7  \n"
              "        \n"
              "Line 8  \n"
              "Line 9  ");
    EXPECT_EQ(w.inner_row(8), std::string(70, ' '));

    number_lines(w);
    // A place away from row 8 and column 0, so that any cursor movement by wdelete would show.
    zf::wgotoxy(w.w, 1, 1);
    EXPECT_EQ(zf::wdelete(w.w, 8, 1), 0);
    EXPECT_EQ(w.inner(6, 0, 10, 7),
              "Line 6  \n"
              "Line 7  \n"
              "Line 9  \n"
              "Line 10 \n"
              "        ");
    EXPECT_EQ(w.inner_row(10), std::string(70, ' '));
    EXPECT_EQ(w.cursor(), std::make_pair(1, 1));  // wdelete leaves the cursor

    number_lines(w);
    EXPECT_EQ(zf::wblank(w.w, 7), 0);
    EXPECT_EQ(w.inner(0, 0, 10, 7),
              "Line 0  \n"
              "Line 1  \n"
              "Line 2  \n"
              "Line 3  \n"
              "Line 4  \n"
              "Line 5  \n"
              "Line 6  \n"
              "        \n"
              "Line 8  \n"
              "Line 9  \n"
              "Line 10 ");
    EXPECT_EQ(w.inner_row(7), std::string(70, ' '));
    EXPECT_EQ(w.cursor(), std::make_pair(7, 0));

    // Inner rows run from 0 to 10, so 11 and -1 are the nearest rows outside. Each call must
    // return -1 and leave the screen as it was.
    const Screen before = snap();
    EXPECT_EQ(zf::winsert(w.w, 11, 1), -1);
    EXPECT_EQ(zf::wdelete(w.w, -1, 1), -1);
    EXPECT_EQ(zf::wblank(w.w, 11), -1);
    EXPECT_SCREEN(before);
}

TEST_P(Output, InsertAndDeleteSeveralOrZeroLines) {
    const Win w = open(2, 5, 14, 76, 1);
    number_lines(w);
    zf::winsert(w.w, 2, 3);
    EXPECT_EQ(w.inner(0, 0, 6, 7),
              "Line 0  \n"
              "Line 1  \n"
              "        \n"
              "        \n"
              "        \n"
              "Line 2  \n"
              "Line 3  ");
    for (int r = 2; r <= 4; ++r) EXPECT_EQ(w.inner_row(r), std::string(70, ' '));
    number_lines(w);
    zf::wdelete(w.w, 4, 0);  // zero lines: the rest of the region is blanked
    EXPECT_EQ(w.inner(0, 0, 10, 7),
              "Line 0  \n"
              "Line 1  \n"
              "Line 2  \n"
              "Line 3  \n"
              "        \n"
              "        \n"
              "        \n"
              "        \n"
              "        \n"
              "        \n"
              "        ");
    for (int r = 4; r <= 10; ++r) EXPECT_EQ(w.inner_row(r), std::string(70, ' '));
}

// With scrtop above 0 the row still counts from the inner area's top, as
// every row argument does; the scrolled lines end at the region's bottom,
// and a row outside the region is refused with nothing drawn.
TEST_P(Output, InsertDeleteInARegionStartingLower) {
    const Win w = open(2, 5, 14, 76, 1);
    number_lines(w);
    zf::wsetscroll(w.w, 3, 8);
    EXPECT_EQ(zf::winsert(w.w, 5, 1), 0);
    // Line 8 dropped off the region; below it, untouched.
    EXPECT_EQ(w.inner(0, 0, 10, 7),
              "Line 0  \n"
              "Line 1  \n"
              "Line 2  \n"
              "Line 3  \n"
              "Line 4  \n"
              "        \n"
              "Line 5  \n"
              "Line 6  \n"
              "Line 7  \n"
              "Line 9  \n"
              "Line 10 ");
    EXPECT_EQ(w.inner_row(5), std::string(70, ' '));
    EXPECT_EQ(w.cursor(), std::make_pair(5, 0));
    number_lines(w);
    EXPECT_EQ(zf::wdelete(w.w, 3, 2), 0);
    EXPECT_EQ(w.inner(0, 0, 10, 7),
              "Line 0  \n"
              "Line 1  \n"
              "Line 2  \n"
              "Line 5  \n"
              "Line 6  \n"
              "Line 7  \n"
              "Line 8  \n"
              "        \n"
              "        \n"
              "Line 9  \n"
              "Line 10 ");
    EXPECT_EQ(w.inner_row(7), std::string(70, ' '));
    // Rows 2, 9 and 10 are inside the window but outside region 3 to 8; being in the window is not
    // enough.
    const Screen before = snap();
    EXPECT_EQ(zf::winsert(w.w, 2, 1), -1);  // above the region
    EXPECT_EQ(zf::wdelete(w.w, 9, 1), -1);  // below it
    EXPECT_EQ(zf::wblank(w.w, 10), -1);
    EXPECT_SCREEN(before);
}

TEST_P(Output, ScrollAndClear) {
    const Win w = open(2, 5, 14, 76, 1);
    number_lines(w);
    zf::wsetscroll(w.w, 1, 9);
    zf::wscroll(w.w, 1, 2);
    EXPECT_EQ(w.inner(0, 0, 10, 7),
              "Line 0  \n"
              "        \n"
              "        \n"
              "Line 1  \n"
              "Line 2  \n"
              "Line 3  \n"
              "Line 4  \n"
              "Line 5  \n"
              "Line 6  \n"
              "Line 7  \n"
              "Line 10 ");
    EXPECT_EQ(w.inner_row(1), std::string(70, ' '));
    EXPECT_EQ(w.inner_row(2), std::string(70, ' '));
    zf::wgotoxy(w.w, 5, 5);
    zf::wcls(w.w);
    EXPECT_EQ(w.inner(0, 0, 10, 7), "Line 0  \n" + lines(9, "        ") + "\nLine 10 ");
    for (int r = 1; r <= 9; ++r) EXPECT_EQ(w.inner_row(r), std::string(70, ' '));
    // Home is the top of the scroll region, row 1, not the top of the inner area. whome below goes
    // to the same place.
    EXPECT_EQ(w.cursor(), std::make_pair(1, 0));
    zf::wgotoxy(w.w, 5, 5);
    zf::whome(w.w);
    EXPECT_EQ(w.cursor(), std::make_pair(1, 0));
}

TEST_P(Output, RegionBeyondTheWindowNeverScrollsOutside) {
    const Win w = open(2, 5, 8, 30, 1);
    // Taken after opening, so drawing the window itself does not count as a difference.
    const Screen before = snap();
    zf::wsetscroll(w.w, 0, 40);
    // The window has five inner rows while the region claims to reach row 40. This leaves the
    // cursor on the last row, so the line feeds that follow press against the window's bottom.
    number_lines(w);
    zf::wputs(w.w, "\nmore\nmore\n");
    zf::wscroll(w.w, 0, 1);
    EXPECT_EQ(diff_outside(before, 2, 5, 8, 30), "");
}

TEST_P(Output, Wprintf) {
    const Win w = open(2, 5, 14, 76, 1);
    zf::wputs(w.w, "first");
    zf::wprintf(w.w, "\nCounting: %d", 5);
    EXPECT_EQ(w.inner(0, 0, 1, 11),
              "first       \n"
              "Counting: 5 ");
    EXPECT_EQ(w.cursor(), std::make_pair(1, 11));
}

TEST_P(Output, WprintfCutsAt79Characters) {
    const Win w = open(0, 0, 24, 79, 0);
    // The result would be 120 characters. The cut leaves 60 a's and 19 b's, so column 79 stays
    // blank and the text never reaches the wrap.
    zf::wprintf(w.w, "%s%s", std::string(60, 'a').c_str(), std::string(60, 'b').c_str());
    EXPECT_EQ(w.inner(0, 0, 79), std::string(60, 'a') + std::string(19, 'b') + " ");
    EXPECT_EQ(w.cursor(), std::make_pair(0, 79));
}

TEST_P(Output, WprintfWithoutItsBufferWritesNothing) {
    const Win w = open(2, 5, 14, 76, 1);
    const Screen before = snap();
    pc::headless().fail_allocs(0, 1);
    zf::wprintf(w.w, "text %d", 1);
    EXPECT_SCREEN(before);
    // The arranged failure is used up by the first call, so this one succeeds and shows that the
    // failed call did not hinder later output.
    zf::wprintf(w.w, "text %d", 2);
    EXPECT_EQ(w.inner(0, 0, 6), "text 2 ");
}

TEST_P(Output, CenteredText) {
    const Win w = open(2, 5, 14, 76, 1);
    ASSERT_EQ(zf::wcols(w.w), 69);
    EXPECT_EQ(zf::wcenter(w.w, 3, "seventeen letters"), 0);
    // Of 70 columns 17 are text, leaving 53; the odd blank goes to the left, giving 27 and 26.
    EXPECT_EQ(w.inner_row(3), std::string(27, ' ') + "seventeen letters" + std::string(26, ' '));
    zf::center(20, "ten chars!", 0x4F);
    EXPECT_EQ(text(20, 34, 20, 43), "ten chars!");
    EXPECT_EQ(attrs(20, 34, 20, 43, {{0x4F, 'c'}}), "cccccccccc");
    EXPECT_NE(ch(20, 33), ' ');  // center bypasses the windows: pattern left
}

TEST_P(Output, WcputsKeepsTheAttribute) {
    const Win w = open(2, 5, 14, 76, 1);
    EXPECT_EQ(zf::wcputs(w.w, "red", 0x4C), 0);
    EXPECT_EQ(w.inner_attrs(0, 0, 2), "4C 4C 4C");
    // The attribute is the window's text and border attribute from now on.
    zf::wputs(w.w, "x");
    EXPECT_EQ(w.inner_attrs(0, 3, 3), "4C");
    zf::whline(w.w, 5);
    // Inner row 5 is screen row 2 + 1 + 5 = 8. Column 5 is the window's left border, so the check
    // covers the border cell the line meets as well as the line.
    EXPECT_EQ(attrs(8, 5, 8, 7), "4C 4C 4C");
}

TEST_P(Output, BadHandlesWriteNothing) {
    const int w = zf::wopen(2, 5, 14, 76, 1);
    const int v = zf::wopen(4, 5, 10, 30, 1);
    zf::wclose(v);
    const Screen before = snap();
    // Three kinds of bad handle are refused: a negative one, one too large, and one whose window
    // has been closed.
    EXPECT_EQ(zf::wputs(-1, "x"), -1);
    EXPECT_EQ(zf::wputs(25, "x"), -1);
    EXPECT_EQ(zf::wputs(v, "x"), -1);
    EXPECT_EQ(zf::wputat(v, 1, 1, "x"), -1);
    EXPECT_EQ(zf::wcenter(v, 1, "x"), -1);
    zf::wprintf(v, "%d", 3);
    EXPECT_SCREEN(before);
    // The refused calls must not change which window is on top either.
    EXPECT_EQ(table.top, w);
}

TEST_P(Output, SetscrollChangesNothingElse) {
    const Win a = open(2, 5, 14, 76, 1);
    number_lines(a);
    // Opened over part of a, so any redrawing or raising of a by wsetscroll would alter the
    // screen.
    const int b = zf::wopen(4, 8, 12, 40, 1);
    zf::wputs(b, "b");
    const Screen before = snap();
    const auto cur = cursor();
    zf::wsetscroll(a.w, 2, 5);
    EXPECT_SCREEN(before);
    EXPECT_EQ(cursor(), cur);
    EXPECT_EQ(table.top, b);
    // The region it set: a clear takes rows 2 to 5 only.
    zf::wcls(a.w);
    // The text is read from the screen where b had covered a, so it also shows that clearing a
    // brought it to the top, unlike setting its region.
    EXPECT_EQ(a.inner(0, 0, 6, 7),
              "Line 0  \n"
              "Line 1  \n"
              "        \n"
              "        \n"
              "        \n"
              "        \n"
              "Line 6  ");
}

}  // namespace
