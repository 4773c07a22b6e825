// Separators, new borders and border labels.
#include <cstring>

#include "screen_util.h"

namespace {

using namespace screentest;
using zf::scr::table;

// ---- separator junctions per style ---------------------------------------------

struct JunctionCase {
    int style;
    const char* across;  // whline's first, middle and last character
    const char* down;    // wvline's
};

void PrintTo(const JunctionCase& c, std::ostream* os) {
    *os << "style " << c.style << ": " << c.across << " " << c.down;
}

class Junctions : public ::testing::TestWithParam<JunctionCase> {};

// The three glyphs of a line: first, middle, last.
std::vector<std::string> glyphs(const std::string& g) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < g.size(); ++i) {
        if ((static_cast<unsigned char>(g[i]) & 0xC0) != 0x80) out.emplace_back();
        out.back() += g[i];
    }
    return out;
}

TEST_P(Junctions, WhlineAndWvlineJoinTheBorder) {
    fresh();
    pattern();
    const JunctionCase j = GetParam();
    zf::wdefcolor(0x17, 0x5D);
    const int w = zf::wopen(4, 10, 14, 30, j.style);
    zf::wopen(0, 0, 20, 20, 1);  // covers w's left part
    zf::whline(w, 3);
    EXPECT_EQ(table.top, w);  // brought to the top first
    const auto across = glyphs(j.across);
    EXPECT_EQ(text(8, 10, 8, 30), across[0] + repeat(19, across[1]) + across[2]);
    EXPECT_EQ(attrs(8, 10, 8, 30, {{0x5D, 'b'}}), repeat(21, "b"));

    zf::wvline(w, 5);
    const auto down = glyphs(j.down);
    EXPECT_EQ(text(4, 16, 14, 16), down[0] + "\n" + repeat(9, down[1] + "\n") + down[2]);
    EXPECT_EQ(attrs(4, 16, 14, 16, {{0x5D, 'b'}}), lines(11, "b"));
}

INSTANTIATE_TEST_SUITE_P(
    Styles, Junctions,
    ::testing::Values(JunctionCase{1, "├─┤", "┬│┴"}, JunctionCase{2, "╞═╡", "╤│╧"},
                      JunctionCase{3, "╠═╣", "╦║╩"}, JunctionCase{4, "╟─╢", "╥║╨"},
                      JunctionCase{5, "+-+", "+|+"}, JunctionCase{219, "███", "███"},
                      JunctionCase{176, "░░░", "░░░"}),
    [](const auto& info) { return "style" + std::to_string(info.param.style); });

TEST(Separators, Style2ExampleAndTheDefaultAttributeComesBack) {
    fresh();
    zf::wdefcolor(0x1F, 0x4E);
    const int w = zf::wopen(2, 10, 12, 30, 2);
    zf::wsetcolor(w, 0x1F, 0x3A);
    zf::whline(w, 3);
    EXPECT_EQ(text(5, 10, 7, 30),
              "│                   │\n"
              "╞═══════════════════╡\n"
              "│                   │");
    EXPECT_EQ(attrs(6, 10, 6, 30, {{0x3A, 'b'}}), repeat(21, "b"));
    // The separator borrowed the default border attribute: screen lines
    // drawn afterwards are in 4Eh again.
    zf::hline(20, 0, 2, 1);
    EXPECT_EQ(attrs(20, 0, 20, 2), "4E 4E 4E");
}

TEST(Separators, ScreenLinesUseTheDefaultBorderAttribute) {
    fresh();
    zf::wdefcolor(0x07, 0x6C);
    zf::hline(3, 5, 9, 219);
    EXPECT_EQ(text(3, 4, 3, 10), " █████ ");
    EXPECT_EQ(attrs(3, 5, 3, 9, {{0x6C, 'b'}}), "bbbbb");
    EXPECT_EQ(cursor(), std::make_pair(3, 10));
    zf::vline(40, 2, 5, 1);
    EXPECT_EQ(text(1, 40, 6, 40), " \n┬\n│\n│\n┴\n ");
    EXPECT_EQ(attrs(2, 40, 5, 40, {{0x6C, 'b'}}), "b\nb\nb\nb");
    zf::hline(10, 5, 6, 3);  // ends only
    EXPECT_EQ(text(10, 5, 10, 7), "╠╣ ");
}

TEST(Separators, CustomBorderWindow) {
    fresh();
    const int w = zf::wopen(0, 0, 5, 20, 219);
    zf::whline(w, 1);
    EXPECT_EQ(text(0, 0, 5, 20),
              "█████████████████████\n"
              "█                   █\n"
              "█████████████████████\n"
              "█                   █\n"
              "█                   █\n"
              "█████████████████████");
}

// ---- labels ---------------------------------------------------------------------

struct LabelCase {
    int position;
    const char* top;  // the window's top border
};

void PrintTo(const LabelCase& c, std::ostream* os) {
    *os << "position " << c.position;
}

class TitlePosition : public ::testing::TestWithParam<LabelCase> {};

// A 72-column window: the label left, right or centred on both borders.
TEST_P(TitlePosition, OnTheTopAndBottomBorders) {
    fresh();
    zf::wdefcolor(0x1F, 0x2E);
    const int w = zf::wopen(3, 4, 20, 75, 1);
    const char* text17 = "Seventeen letters";
    ASSERT_EQ(std::strlen(text17), 17u);
    zf::wtitle(w, text17, GetParam().position);
    EXPECT_EQ(text(3, 4, 3, 75), GetParam().top);
    EXPECT_EQ(attrs(3, 4, 3, 75, {{0x2E, 'b'}}), repeat(72, "b"));
    zf::wmessage(w, text17, GetParam().position);
    std::string bottom = GetParam().top;
    bottom.replace(0, 3, "└");
    bottom.replace(bottom.size() - 3, 3, "┘");
    EXPECT_EQ(text(20, 4, 20, 75), bottom);
    EXPECT_FALSE(pc::headless().cursor_visible());
    EXPECT_EQ(cursor(), std::make_pair(30, 0));
}

INSTANTIATE_TEST_SUITE_P(
    Positions, TitlePosition,
    ::testing::Values(
        LabelCase{0, "┌──────────────────────────Seventeen letters───────────────────────────┐"},
        LabelCase{1, "┌─Seventeen letters────────────────────────────────────────────────────┐"},
        LabelCase{2, "┌───────────────────────────────────────────────────Seventeen letters──┐"},
        LabelCase{7, "┌──────────────────────────Seventeen letters───────────────────────────┐"},
        LabelCase{-1, "┌──────────────────────────Seventeen letters───────────────────────────┐"}),
    [](const auto& info) { return "position" + std::to_string(info.param.position + 1); });

TEST(Labels, CentredOnASmallWindowWithOddWidths) {
    fresh();
    const int w = zf::wopen(0, 10, 4, 20, 1);  // outer width 11, wcols 8
    zf::wtitle(w, "abc", 0);                   // 10 + (8 + 3 - 3) / 2 = 14
    EXPECT_EQ(text(0, 10, 0, 20), "┌───abc───┐");
    zf::wtitle(w, "abcd", 0);  // 10 + 7 / 2 = 13
    EXPECT_EQ(text(0, 10, 0, 20), "┌──abcd───┐");
}

TEST(Labels, CursorReturnsWithTheNextWrite) {
    fresh();
    const int w = zf::wopen(3, 4, 20, 75, 1);
    zf::wputs(w, "ab");
    zf::wtitle(w, "T", 0);
    EXPECT_FALSE(pc::headless().cursor_visible());
    // The window's cursor stayed after "ab".
    zf::wputs(w, "c");
    EXPECT_TRUE(pc::headless().cursor_visible());
    EXPECT_EQ(cursor(), std::make_pair(4, 8));
    EXPECT_EQ(text(4, 4, 4, 9), "│abc  ");
}

TEST(Labels, BorderlessWindowGetsNone) {
    fresh();
    pattern();
    const int a = zf::wopen(3, 4, 20, 75, 0);
    zf::wopen(0, 0, 10, 10, 1);
    zf::wtitle(a, "title", 0);
    EXPECT_EQ(table.top, a);  // still brought to the top
    const Screen before = snap();
    zf::wtitle(a, "title", 1);
    zf::wmessage(a, "message", 2);
    EXPECT_SCREEN(before);
}

TEST(Labels, LongLabelRunsOver) {
    fresh();
    const int w = zf::wopen(3, 10, 8, 15, 1);
    zf::wtitle(w, "0123456789", 1);
    EXPECT_EQ(text(3, 10, 4, 22),
              "┌─0123456789 \n"
              "│    │       ");
}

// ---- wborder -----------------------------------------------------------------------

TEST(Wborder, BorderlessRefusedNothingDrawn) {
    fresh();
    pattern();
    const int w = zf::wopen(3, 4, 20, 75, 0);
    const Screen before = snap();
    EXPECT_EQ(zf::wborder(w, 3), -1);
    EXPECT_SCREEN(before);
    // The style stays 0: a separator still ends in style 0's code, not in
    // a junction of the refused style.
    zf::whline(w, 0);
    EXPECT_EQ(ch(3, 4), 0);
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
    EXPECT_EQ(text(3, 4, 3, 75), "╔" + repeat(70, "═") + "╗");
    EXPECT_EQ(text(4, 4, 5, 12),
              "║inside  \n"
              "║        ");
    EXPECT_EQ(text(19, 70, 20, 75),
              "     ║\n"
              "═════╝");
    EXPECT_EQ(attrs(3, 4, 3, 75, {{0x4B, 'b'}}), repeat(72, "b"));
    // Separators now join the new style, in the window's border attribute,
    // and the default border attribute is left as it was.
    zf::whline(w, 5);
    EXPECT_EQ(text(9, 4, 9, 6), "╠══");
    EXPECT_EQ(attrs(9, 4, 9, 6), "4B 4B 4B");
    zf::hline(22, 0, 2, 1);
    EXPECT_EQ(attrs(22, 0, 22, 2), "07 07 07");
}

TEST(Wborder, StyleZeroDrawsCharacterZeroAndKeepsTheBorder) {
    fresh();
    const int w = zf::wopen(3, 4, 8, 20, 2);
    EXPECT_EQ(zf::wborder(w, 0), 1);
    // Code 0 shows as a blank, so the codes themselves.
    EXPECT_EQ(ch(3, 4), 0);
    EXPECT_EQ(ch(8, 20), 0);
    EXPECT_EQ(zf::wrows(w), 3);  // still a window with a border
    EXPECT_EQ(zf::wborder(w, 176), 1);
    EXPECT_EQ(text(3, 4, 5, 6),
              "░░░\n"
              "░  \n"
              "░  ");
}

}  // namespace
