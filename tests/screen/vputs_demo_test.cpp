// ZFKDEMO's form of vputs: this program is linked with the demo's
// copy of the library (zenfold_demo), where a carriage return goes before
// every line feed.
#include "screen_util.h"

namespace {

using namespace screentest;

TEST(VputsDemo, LineFeedStartsTheNextLineAtColumnZero) {
    fresh();
    zf::gotoxy(3, 5);
    zf::vputs("ab\ncd", 0x1F);
    EXPECT_EQ(chars(3, 5, 6), "ab");
    EXPECT_EQ(chars(4, 0, 1), "cd");
    EXPECT_EQ(attr(4, 0), 0x1F);
    EXPECT_EQ(cursor(), std::make_pair(4, 2));
    EXPECT_EQ(pc::headless().console_text(), "\r\n");
}

TEST(VputsDemo, OtherControlCharactersAsInTheOrderForm) {
    fresh();
    zf::gotoxy(2, 10);
    zf::vputs("xy\b\bZ\r\x07Q\xC8", 0x2E);
    EXPECT_EQ(text(2, 0, 2, 11), "Q╚        Zy");
    EXPECT_EQ(attrs(2, 0, 2, 1), "2E 2E");
    EXPECT_EQ(pc::headless().console_text(), "\b\b\r\x07");
}

TEST(VputsDemo, WindowLabelsUseTheSameForm) {
    fresh();
    const int w = zf::wopen(5, 5, 10, 40, 1);
    zf::wtitle(w, "A\nB", 1);
    // CR then LF: B in column 0 of the next row.
    EXPECT_EQ(text(5, 0, 6, 8),
              "     ┌─A─\n"
              "B    │   ");
}

}  // namespace
