#include <gtest/gtest.h>
#include <zenfold/pc/headless.h>

#include <string>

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

TEST(Printer, PrintScreenSendsTheTextScreen) {
    auto& h = pc::headless();
    h.poke(0, 0, {'O', 0x07});
    h.poke(0, 1, {'K', 0x70});
    zf::prtscreen();
    const std::string out = h.printed();
    EXPECT_EQ(out.substr(0, 2), "OK");
    EXPECT_NE(out.find('\n'), std::string::npos);
}

}  // namespace
