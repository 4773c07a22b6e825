#include <gtest/gtest.h>
#include <zenfold/pc/console.h>
#include <zenfold/pc/headless.h>
#include <zenfold/pc/services.h>

namespace {

std::uint32_t ticks(bool* midnight) {
    pc::Regs r;
    r.ah = 0;
    pc::int86(0x1A, r);
    *midnight = r.al != 0;
    return static_cast<std::uint32_t>(r.cx()) << 16 | r.dx();
}

TEST(PcClock, DateAndTimeFromTheVirtualClock) {
    auto& h = pc::headless();
    h.set_time(1988, 2, 29, 23, 59, 58, 50);
    pc::Regs r;
    r.ah = 0x2A;
    pc::int86(0x21, r);
    EXPECT_EQ(r.cx(), 1988);
    EXPECT_EQ(r.dh, 2);
    EXPECT_EQ(r.dl, 29);
    EXPECT_EQ(r.al, 1) << "a Monday";
    r.ah = 0x2C;
    pc::int86(0x21, r);
    EXPECT_EQ(r.ch, 23);
    EXPECT_EQ(r.cl, 59);
    EXPECT_EQ(r.dh, 58);
    EXPECT_NEAR(r.dl, 50, 6);
}

TEST(PcClock, TicksAndTheMidnightFlag) {
    auto& h = pc::headless();
    h.set_time(1990, 12, 31, 23, 59, 59, 0);
    bool midnight;
    const auto before = ticks(&midnight);
    EXPECT_FALSE(midnight);
    EXPECT_NEAR(static_cast<double>(before), 1573040.0 - 18.2, 1.0);
    EXPECT_EQ(ticks(&midnight), before) << "no time passed";
    for (int i = 0; i < 1500; ++i) pc::kbhit();  // 1.5 s
    const auto after = ticks(&midnight);
    EXPECT_TRUE(midnight);
    EXPECT_NEAR(static_cast<double>(after), 9.1, 1.0);
    ticks(&midnight);
    EXPECT_FALSE(midnight) << "the flag is reported once";
}

}  // namespace
