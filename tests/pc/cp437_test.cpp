#include <gtest/gtest.h>
#include <zenfold/pc/cp437.h>

namespace {

TEST(PcCp437, GlyphsAndReverse) {
    const std::pair<int, char32_t> table[] = {
        {0xC9, U'╔'}, {0xCD, U'═'}, {0xB3, U'│'}, {0xDB, U'█'}, {0xB0, U'░'}, {0xE1, U'ß'},
        {0x01, U'☺'}, {0x7F, U'⌂'}, {0x41, U'A'}, {0x9D, U'¥'}, {0xFE, U'■'}, {0xF9, U'∙'},
    };
    for (auto [code, glyph] : table) {
        EXPECT_EQ(pc::cp437_to_unicode(code), glyph) << code;
        EXPECT_EQ(pc::unicode_to_cp437(glyph), code) << code;
    }
    EXPECT_EQ(pc::unicode_to_cp437(U'€'), -1);
    EXPECT_EQ(pc::cp437_utf8(0xC4), "─");
    // Every code but 0 (shown as a blank) has its own glyph.
    for (int c = 1; c < 256; ++c) EXPECT_EQ(pc::unicode_to_cp437(pc::cp437_to_unicode(c)), c);
}

}  // namespace
