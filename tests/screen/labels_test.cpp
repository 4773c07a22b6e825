// Separators, new borders and border labels.
#include <cstring>

#include "screen_util.h"

namespace {

using namespace screentest;
using zf::scr::table;

// ---- separator junctions per style ---------------------------------------------

struct JunctionCase {
    int style;
    unsigned char h_first, h_mid, h_last, v_first, v_mid, v_last;
};

class Junctions : public ::testing::TestWithParam<JunctionCase> {};

TEST_P(Junctions, WhlineAndWvlineJoinTheBorder) {
    fresh();
    pattern();
    const JunctionCase j = GetParam();
    zf::wdefcolor(0x17, 0x5D);
    const int w = zf::wopen(4, 10, 14, 30, j.style);
    const int other = zf::wopen(0, 0, 20, 20, 1);  // covers w's left part
    zf::whline(w, 3);
    EXPECT_EQ(table.top, w);  // brought to the top first
    const int row = 4 + 3 + 1;
    EXPECT_EQ(ch(row, 10), j.h_first);
    for (int c = 11; c <= 29; ++c) ASSERT_EQ(ch(row, c), j.h_mid) << c;
    EXPECT_EQ(ch(row, 30), j.h_last);
    EXPECT_EQ(attr(row, 10), 0x5D);
    EXPECT_EQ(attr(row, 20), 0x5D);

    zf::wvline(w, 5);
    const int col = 10 + 5 + 1;
    EXPECT_EQ(ch(4, col), j.v_first);
    for (int r = 5; r <= 13; ++r) ASSERT_EQ(ch(r, col), j.v_mid) << r;
    EXPECT_EQ(ch(14, col), j.v_last);
    EXPECT_EQ(attr(9, col), 0x5D);
    (void)other;
}

INSTANTIATE_TEST_SUITE_P(Styles, Junctions,
                         ::testing::Values(JunctionCase{1, 195, 196, 180, 194, 179, 193},
                                           JunctionCase{2, 198, 205, 181, 209, 179, 207},
                                           JunctionCase{3, 204, 205, 185, 203, 186, 202},
                                           JunctionCase{4, 199, 196, 182, 210, 186, 208},
                                           JunctionCase{5, '+', '-', '+', '+', '|', '+'},
                                           JunctionCase{219, 219, 219, 219, 219, 219, 219},
                                           JunctionCase{176, 176, 176, 176, 176, 176, 176}),
                         [](const auto& info) {
                             return "style" + std::to_string(info.param.style);
                         });

TEST(Separators, Style2ExampleAndTheDefaultAttributeComesBack) {
    fresh();
    zf::wdefcolor(0x1F, 0x4E);
    const int w = zf::wopen(2, 10, 12, 30, 2);
    zf::wsetcolor(w, 0x1F, 0x3A);
    zf::whline(w, 3);
    EXPECT_EQ(ch(6, 10), 198);
    EXPECT_EQ(chars(6, 11, 29), std::string(19, '\xCD'));
    EXPECT_EQ(ch(6, 30), 181);
    EXPECT_EQ(attr(6, 15), 0x3A);
    EXPECT_EQ(table.defbord, 0x4E);
}

TEST(Separators, ScreenLinesUseTheDefaultBorderAttribute) {
    fresh();
    zf::wdefcolor(0x07, 0x6C);
    zf::hline(3, 5, 9, 219);
    EXPECT_EQ(chars(3, 5, 9), std::string(5, '\xDB'));
    EXPECT_EQ(attr(3, 7), 0x6C);
    EXPECT_EQ(cursor(), std::make_pair(3, 10));
    zf::vline(40, 2, 5, 1);
    EXPECT_EQ(ch(2, 40), 194);
    EXPECT_EQ(ch(3, 40), 179);
    EXPECT_EQ(ch(4, 40), 179);
    EXPECT_EQ(ch(5, 40), 193);
    EXPECT_EQ(attr(5, 40), 0x6C);
    zf::hline(10, 5, 6, 3);  // ends only
    EXPECT_EQ(chars(10, 5, 7), "\xCC\xB9 ");
}

TEST(Separators, CustomBorderWindow) {
    fresh();
    const int w = zf::wopen(0, 0, 5, 70, 219);
    EXPECT_EQ(chars(0, 0, 70), std::string(71, '\xDB'));
    EXPECT_EQ(ch(3, 0), 219);
    EXPECT_EQ(ch(5, 70), 219);
    zf::whline(w, 1);
    EXPECT_EQ(chars(2, 0, 70), std::string(71, '\xDB'));
}

// ---- labels ---------------------------------------------------------------------

struct LabelCase {
    int position, start;
};

class TitlePosition : public ::testing::TestWithParam<LabelCase> {};

TEST_P(TitlePosition, OnTheTopAndBottomBorders) {
    fresh();
    zf::wdefcolor(0x1F, 0x2E);
    const int w = zf::wopen(3, 4, 20, 75, 1);
    const char* text = "Seventeen letters";
    ASSERT_EQ(std::strlen(text), 17u);
    zf::wtitle(w, text, GetParam().position);
    EXPECT_EQ(chars(3, GetParam().start, GetParam().start + 16), text);
    EXPECT_EQ(ch(3, GetParam().start - 1), 196);
    EXPECT_EQ(ch(3, GetParam().start + 17), 196);
    EXPECT_EQ(attr(3, GetParam().start), 0x2E);
    zf::wmessage(w, text, GetParam().position);
    EXPECT_EQ(chars(20, GetParam().start, GetParam().start + 16), text);
    EXPECT_FALSE(pc::headless().cursor_visible());
    EXPECT_EQ(cursor(), std::make_pair(30, 0));
}

INSTANTIATE_TEST_SUITE_P(Positions, TitlePosition,
                         ::testing::Values(LabelCase{0, 31}, LabelCase{1, 6}, LabelCase{2, 56},
                                           LabelCase{7, 31}, LabelCase{-1, 31}),
                         [](const auto& info) {
                             return "position" + std::to_string(info.param.position + 1);
                         });

TEST(Labels, RightTitleEndsTwoBorderCharactersBeforeTheCorner) {
    fresh();
    const int w = zf::wopen(3, 4, 20, 75, 1);
    zf::wtitle(w, "Seventeen letters", 2);
    EXPECT_EQ(ch(3, 72), 's');
    EXPECT_EQ(chars(3, 73, 75), "\xC4\xC4\xBF");
}

TEST(Labels, CentredOnASmallWindowWithOddWidths) {
    fresh();
    const int w = zf::wopen(0, 10, 4, 20, 1);  // outer width 11, wcols 8
    zf::wtitle(w, "abc", 0);                   // 10 + (8 + 3 - 3) / 2 = 14
    EXPECT_EQ(chars(0, 14, 16), "abc");
    zf::wtitle(w, "abcd", 0);  // 10 + 7 / 2 = 13
    EXPECT_EQ(chars(0, 13, 16), "abcd");
}

TEST(Labels, CursorReturnsWithTheNextWrite) {
    fresh();
    const int w = zf::wopen(3, 4, 20, 75, 1);
    zf::wputs(w, "ab");
    zf::wtitle(w, "T", 0);
    EXPECT_FALSE(pc::headless().cursor_visible());
    EXPECT_EQ(slot(w).row, 0);
    EXPECT_EQ(slot(w).col, 2);
    zf::wputs(w, "c");
    EXPECT_TRUE(pc::headless().cursor_visible());
    EXPECT_EQ(cursor(), std::make_pair(4, 8));
    EXPECT_EQ(chars(4, 5, 7), "abc");
}

TEST(Labels, BorderlessWindowGetsNone) {
    fresh();
    pattern();
    const int a = zf::wopen(3, 4, 20, 75, 0);
    const int b = zf::wopen(0, 0, 10, 10, 1);
    zf::wtitle(a, "title", 0);
    EXPECT_EQ(table.top, a);  // still brought to the top
    const Screen before = snap();
    zf::wtitle(a, "title", 1);
    zf::wmessage(a, "message", 2);
    EXPECT_SCREEN(before);
    (void)b;
}

TEST(Labels, LongLabelRunsOver) {
    fresh();
    const int w = zf::wopen(3, 10, 8, 15, 1);
    zf::wtitle(w, "0123456789", 1);
    EXPECT_EQ(chars(3, 12, 21), "0123456789");
}

// ---- wborder -----------------------------------------------------------------------

TEST(Wborder, BorderlessRefusedNothingDrawn) {
    fresh();
    pattern();
    const int w = zf::wopen(3, 4, 20, 75, 0);
    const Screen before = snap();
    EXPECT_EQ(zf::wborder(w, 3), -1);
    EXPECT_SCREEN(before);
    EXPECT_EQ(slot(w).style, 0);
}

TEST(Wborder, NewStyleRemovesTheTitle) {
    fresh();
    zf::wdefcolor(0x1F, 0x2E);
    const int w = zf::wopen(3, 4, 20, 75, 1);
    zf::wputs(w, "inside");
    zf::wtitle(w, "Seventeen letters", 0);
    zf::wsetcolor(w, 0x1F, 0x4B);
    zf::wdefcolor(0x07, 0x07);
    EXPECT_EQ(zf::wborder(w, 3), 1);
    EXPECT_EQ(ch(3, 4), 201);
    EXPECT_EQ(chars(3, 5, 74), std::string(70, '\xCD'));
    EXPECT_EQ(ch(3, 75), 187);
    EXPECT_EQ(ch(10, 4), 186);
    EXPECT_EQ(ch(20, 75), 188);
    EXPECT_EQ(attr(3, 40), 0x4B);
    EXPECT_EQ(chars(4, 5, 10), "inside");
    EXPECT_EQ(slot(w).style, 3);
    EXPECT_EQ(table.defbord, 0x07);
}

TEST(Wborder, StyleZeroDrawsCharacterZeroAndKeepsTheBorder) {
    fresh();
    const int w = zf::wopen(3, 4, 8, 20, 2);
    EXPECT_EQ(zf::wborder(w, 0), 1);
    EXPECT_EQ(ch(3, 4), 0);
    EXPECT_EQ(ch(8, 20), 0);
    EXPECT_EQ(slot(w).hasborder, 1);
    EXPECT_EQ(zf::wrows(w), 3);
    EXPECT_EQ(zf::wborder(w, 176), 1);
    EXPECT_EQ(ch(5, 4), 176);
}

}  // namespace
