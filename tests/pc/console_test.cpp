#include <gtest/gtest.h>
#include <zenfold/pc/headless.h>
#include <zenfold/pc/services.h>

#include <array>

namespace {

void con(std::string_view s) {
    for (unsigned char c : s) {
        pc::Regs r;
        r.ah = 0x06, r.dl = c;
        pc::int86(0x21, r);
    }
}

void at(int row, int col) {
    pc::Regs r;
    r.ah = 0x02, r.dh = row, r.dl = col;
    pc::int86(0x10, r);
}

TEST(PcConsole, ControlCharacters) {
    auto& h = pc::headless();
    h.poke(2, 5, {'.', 0x1E});
    at(2, 5);
    con("A");
    EXPECT_EQ(h.cell(2, 5).ch, 'A');
    EXPECT_EQ(h.cell(2, 5).attr, 0x1E) << "keeps the cell's attribute";
    con("\b\b\b");
    EXPECT_EQ(h.cursor(), std::make_pair(2, 3)) << "BS moves left without erasing";
    EXPECT_EQ(h.cell(2, 5).ch, 'A');
    con("\r");
    EXPECT_EQ(h.cursor(), std::make_pair(2, 0));
    con("\b");
    EXPECT_EQ(h.cursor(), std::make_pair(2, 0)) << "not past column 0";
    at(2, 7);
    con("\n");
    EXPECT_EQ(h.cursor(), std::make_pair(3, 7)) << "LF keeps the column";
    con("\a\a");
    EXPECT_EQ(h.bells(), 2);
    EXPECT_EQ(h.cell(3, 7).ch, ' ') << "BEL writes nothing";
}

TEST(PcConsole, WrapsAndScrollsAtTheBottom) {
    auto& h = pc::headless();
    h.poke(1, 0, {'s', 0x07});
    at(24, 79);
    con("xy");
    EXPECT_EQ(h.cell(23, 79).ch, 'x') << "the screen scrolled up one row";
    EXPECT_EQ(h.cell(24, 0).ch, 'y');
    EXPECT_EQ(h.cell(0, 0).ch, 's');
    EXPECT_EQ(h.cursor(), std::make_pair(24, 1));
    con("\n");
    EXPECT_EQ(h.cell(23, 0).ch, 'y');
    EXPECT_EQ(h.row_text(24), std::string(80, ' '));
}

TEST(PcHeadlessScreenText, RectangleAsTheReaderSeesIt) {
    auto& h = pc::headless();
    at(3, 10);
    con("\xDA\xC4\xBF");
    at(4, 10);
    con("\xB3x\xB3");
    EXPECT_EQ(h.screen_text(3, 10, 4, 12), "┌─┐\n│x│");
    EXPECT_EQ(h.screen_text(24, 79, 24, 79), " ");
    for (auto [t, l, b, r] :
         {std::array{-1, 0, 0, 0}, {0, 0, 25, 0}, {0, 0, 0, 80}, {4, 0, 3, 0}, {0, 5, 0, 4}})
        EXPECT_THROW(h.screen_text(t, l, b, r), std::out_of_range) << t << l << b << r;
}

}  // namespace
