#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "zenfold/pcserv.h"

namespace {

TEST(Strings, CenterPadsWithTheOddBlankOnTheRight) {
    struct Case {
        int length, width, lead, trail;
    };
    const Case cases[] = {
        {10, 78, 34, 34}, {15, 78, 31, 32}, {0, 5, 2, 3}, {0, 0, 0, 0},
        {7, 7, 0, 0},     {8, 7, 0, 1},     {9, 7, 0, 0}, {10, 7, 0, 0},
    };
    for (const Case& c : cases) {
        const std::string src(c.length, 'a');
        char dst[128];
        std::memset(dst, '#', sizeof dst);
        char* end = zf::strcenter(src.c_str(), dst, c.width);
        const std::string expected = std::string(c.lead, ' ') + src + std::string(c.trail, ' ');
        EXPECT_EQ(std::string(dst), expected) << c.length << " in " << c.width;
        EXPECT_EQ(end, dst + expected.size());
    }
}

TEST(Strings, TrimDropsOuterWhiteSpaceOnly) {
    struct Case {
        const char *src, *expected;
    };
    const Case cases[] = {
        {"   MSC 5.x   ", "MSC 5.x"},
        {" 1.2M 5.25\" ", "1.2M 5.25\""},
        {"", ""},
        {" \t\n\v\f\r ", ""},
        {"\ta  \t b\r\n", "a  \t b"},
        {"\xA0x\xFF", "\xA0x\xFF"},  // bytes above 127 are never white space
        {"\x08x\x0E", "\x08x\x0E"},
    };
    for (const Case& c : cases) {
        char dst[64];
        EXPECT_EQ(zf::strtrim(c.src, dst), static_cast<int>(std::strlen(c.expected))) << c.src;
        EXPECT_STREQ(dst, c.expected);
    }
    char same[] = "  in place ";
    EXPECT_EQ(zf::strtrim(same, same), 8);
    EXPECT_STREQ(same, "in place");
}

}  // namespace
