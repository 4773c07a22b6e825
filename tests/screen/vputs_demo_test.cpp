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
    EXPECT_EQ(chars(2, 10, 11), "Zy");
    EXPECT_EQ(ch(2, 0), 'Q');
    EXPECT_EQ(ch(2, 1), 200);
    EXPECT_EQ(attr(2, 1), 0x2E);
    EXPECT_EQ(pc::headless().console_text(), "\b\b\r\x07");
}

TEST(VputsDemo, WindowLabelsUseTheSameForm) {
    fresh();
    const int w = zf::wopen(5, 5, 10, 40, 1);
    zf::wtitle(w, "A\nB", 1);
    EXPECT_EQ(ch(5, 7), 'A');
    EXPECT_EQ(ch(6, 0), 'B');  // CR then LF: column 0 of the next row
}

}  // namespace
