#include <gtest/gtest.h>
#include <zenfold/pc/headless.h>

#include <string>

#include "common/screen_picture.h"
#include "zenfold/pcserv.h"

namespace {

TEST(Printer, LinesEndWithLineFeedThenCarriageReturn) {
    auto& h = pc::headless();
    zf::lputs("A\nB\n");
    zf::lputc(12);
    zf::lputc(0x1C9);  // low byte only
    EXPECT_EQ(h.printed(), "A\n\rB\n\r\f\xC9");
}

TEST(Printer, LprintfFormatsAndCutsAt199) {
    auto& h = pc::headless();
    zf::lprintf("%-6s|%5d|%ld\n", "Name", -42, 1234567L);
    EXPECT_EQ(h.printed(), "Name  |  -42|1234567\n\r");

    const std::string line(300, 'x');
    zf::lprintf("%s", line.c_str());
    EXPECT_EQ(h.printed().size(), 22u + 199u);
}

// The whole text screen, row by row, each row's 80 codes then CR LF, and
// the codes only: the attributes stay behind.
TEST(Printer, PrintScreenSendsTheTextScreen) {
    auto& h = pc::headless();
    h.poke(0, 0, {'O', 0x07});
    h.poke(0, 1, {'K', 0x70});
    const unsigned char box[3][3] = {{0xDA, 0xC4, 0xBF}, {0xB3, ' ', 0xB3}, {0xC0, 0xC4, 0xD9}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) h.poke(1 + r, c, {box[r][c], 0x1F});
    h.poke(24, 79, {'#', 0x4E});
    zf::prtscreen();
    const std::string out = h.printed();
    ASSERT_EQ(out.size(), 25u * 82u);
    std::string corner;  // the first four codes of the first four rows
    for (int r = 0; r < 25; ++r) {
        const std::string row = out.substr(r * 82, 80);
        EXPECT_EQ(out.substr(r * 82 + 80, 2), "\r\n") << "row " << r;
        if (r < 4) corner += (r ? "\n" : "") + picture::cp437(row.substr(0, 4));
        const std::string rest = r < 4 ? row.substr(4) : row;
        EXPECT_EQ(rest, std::string(rest.size() - (r == 24), ' ') + (r == 24 ? "#" : ""))
            << "row " << r;
    }
    EXPECT_EQ(corner,
              "OK  \n"
              "┌─┐ \n"
              "│ │ \n"
              "└─┘ ");
}

}  // namespace
