#include <gtest/gtest.h>
#include <zenfold/pc/headless.h>
#include <zenfold/pc/services.h>

namespace {

pc::Regs video(int ah) {
    pc::Regs r;
    r.ah = static_cast<std::uint8_t>(ah);
    return r;
}

void set_cursor(int row, int col) {
    auto r = video(0x02);
    r.dh = row, r.dl = col;
    pc::int86(0x10, r);
}

// Rows 0-4 of column 0 hold 'a'..'e' in attribute 1Eh.
void letters() {
    for (int i = 0; i < 5; ++i)
        pc::headless().poke(i, 0, {static_cast<unsigned char>('a' + i), 0x1E});
}

struct ScrollCase {
    int ah, lines;
    const char* expect;  // rows 0-4 of column 0; '.' is a blank in 4Fh
};

TEST(PcVideo, ScrollUpAndDownWithAttribute) {
    const ScrollCase cases[] = {
        {0x06, 1, "bcde."}, {0x06, 2, "cde.."}, {0x07, 1, ".abcd"}, {0x07, 3, "...ab"},
        {0x06, 0, "....."}, {0x07, 0, "....."}, {0x06, 5, "....."}, {0x07, 9, "....."},
    };
    for (const auto& c : cases) {
        pc::headless().reset();
        letters();
        auto r = video(c.ah);
        r.al = c.lines, r.bh = 0x4F, r.ch = 0, r.cl = 0, r.dh = 4, r.dl = 0;
        pc::int86(0x10, r);
        std::string got;
        for (int i = 0; i < 5; ++i) {
            auto cell = pc::headless().cell(i, 0);
            got += cell.ch == ' ' ? (cell.attr == 0x4F ? '.' : '?') : static_cast<char>(cell.ch);
        }
        EXPECT_EQ(got, c.expect) << "ah " << c.ah << " lines " << c.lines;
        EXPECT_EQ(pc::headless().cell(5, 0).attr, 0x07) << "outside the rectangle";
        EXPECT_EQ(pc::headless().cell(0, 1).attr, 0x07) << "outside the rectangle";
    }
}

TEST(PcVideo, WriteCharacterRepeatsAcrossRowsAndStopsAtTheLastCell) {
    pc::headless();
    set_cursor(0, 78);
    auto r = video(0x09);
    r.al = 'x', r.bl = 0x70, r.set_cx(4);
    pc::int86(0x10, r);
    EXPECT_EQ(pc::headless().cell(0, 78).ch, 'x');
    EXPECT_EQ(pc::headless().cell(1, 1).ch, 'x');
    EXPECT_EQ(pc::headless().cell(1, 2).ch, ' ');
    EXPECT_EQ(pc::headless().cursor(), std::make_pair(0, 78)) << "09h does not move the cursor";

    set_cursor(24, 79);
    r.al = 'y', r.set_cx(50);
    pc::int86(0x10, r);
    EXPECT_EQ(pc::headless().cell(24, 79).ch, 'y');
    EXPECT_EQ(pc::headless().cell(0, 0).ch, ' ') << "nothing wraps past the last cell";

    set_cursor(30, 0);  // parked below the screen: nothing is written
    const auto before = pc::headless().vram();
    pc::int86(0x10, r);
    EXPECT_EQ(pc::headless().vram(), before);
}

TEST(PcVideo, CursorPositionTypeAndMode) {
    pc::headless().set_mode(7);
    set_cursor(30, 0);
    auto r = video(0x03);
    pc::int86(0x10, r);
    EXPECT_EQ(r.dh, 30);
    EXPECT_FALSE(pc::headless().cursor_visible());
    set_cursor(3, 4);
    EXPECT_TRUE(pc::headless().cursor_visible());
    r = video(0x01);
    r.ch = 0x20, r.cl = 7;
    pc::int86(0x10, r);
    EXPECT_FALSE(pc::headless().cursor_visible()) << "start line bit 5 hides it";
    r = video(0x0F);
    pc::int86(0x10, r);
    EXPECT_EQ(r.al, 7);
    EXPECT_EQ(pc::mk_fp(0xB000, 2), pc::mk_fp(0xB000, 0) + 2);
    *pc::mk_fp(0xB000, 162) = 'Q';
    EXPECT_EQ(pc::headless().cell(1, 1).ch, 'Q');
    *pc::mk_fp(0xB800, 0) = 'Z';  // not decoded in mode 7
    EXPECT_EQ(pc::headless().cell(0, 0).ch, ' ');
}

}  // namespace
