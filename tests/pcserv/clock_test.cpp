#include <gtest/gtest.h>
#include <zenfold/pc/headless.h>
#include <zenfold/pc/keys.h>

#include <ostream>
#include <string>

#include "zenfold/pcserv.h"

namespace {

int centiseconds_of_day() {
    int h, m, s, cs;
    zf::gettime(&h, &m, &s, &cs);
    return ((h * 60 + m) * 60 + s) * 100 + cs;
}

TEST(Clock, DateAndTimeComeFromDos) {
    auto& h = pc::headless();
    h.set_time(1988, 3, 1, 13, 45, 30, 50);
    int day = 0, month = 0, year = 0;
    zf::getdate(&day, &month, &year);
    EXPECT_EQ(day, 1);
    EXPECT_EQ(month, 3);
    EXPECT_EQ(year, 1988);
    // DOS hundredths follow the ticks, so they may lag by a tick.
    EXPECT_NEAR(centiseconds_of_day(), ((13 * 60 + 45) * 60 + 30) * 100 + 50, 6);
}

// delay(n) from a time of day: n hundredths of program time, whatever the
// hundredths the clock starts on, across midnight, at the longest; and at
// once for zero or less.
struct DelayCase {
    const char* name;
    int hour, minute, second, hundredths;
    int n;
    long ms, within;
};

void PrintTo(const DelayCase& c, std::ostream* os) {
    *os << c.name;
}

class Delay : public ::testing::TestWithParam<DelayCase> {};

TEST_P(Delay, LastsItsTimeInProgramTime) {
    const DelayCase& c = GetParam();
    auto& h = pc::headless();
    h.set_time(1988, 3, 1, c.hour, c.minute, c.second, c.hundredths);
    const long start = h.now_ms();
    EXPECT_EQ(zf::delay(c.n), -1);
    EXPECT_NEAR(h.now_ms() - start, c.ms, c.within);
}

INSTANTIATE_TEST_SUITE_P(Clock, Delay,
                         ::testing::Values(DelayCase{"n5", 10, 0, 0, 37, 5, 50, 60},
                                           DelayCase{"n30", 10, 0, 0, 37, 30, 300, 60},
                                           DelayCase{"n100", 10, 0, 0, 37, 100, 1000, 60},
                                           DelayCase{"n250", 10, 0, 0, 37, 250, 2500, 60},
                                           DelayCase{"across_midnight", 23, 59, 59, 50, 150, 1500,
                                                     60},
                                           DelayCase{"longest", 10, 0, 0, 90, 32767, 327670, 60},
                                           DelayCase{"zero", 10, 0, 0, 37, 0, 0, 1},
                                           DelayCase{"minus_one", 10, 0, 0, 37, -1, 0, 1},
                                           DelayCase{"minus_500", 10, 0, 0, 37, -500, 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Clock, DelayOfZeroOrLessReturnsAWaitingKey) {
    auto& h = pc::headless();
    h.key('k');
    EXPECT_EQ(zf::delay(0), 'k');
    h.key('m');
    EXPECT_EQ(zf::delay(-3), 'm');
    EXPECT_EQ(h.keys_left(), 0);
}

TEST(Clock, WaitingKeyEndsDelayAndIsReturned) {
    auto& h = pc::headless();
    h.key('a');
    long start = h.now_ms();
    EXPECT_EQ(zf::delay(500), 'a');
    EXPECT_EQ(h.now_ms(), start);

    h.wait(300);
    h.key('b');
    start = h.now_ms();
    EXPECT_EQ(zf::delay(500), 'b');
    EXPECT_NEAR(h.now_ms() - start, 300, 2);
    EXPECT_EQ(h.keys_left(), 0);
}

TEST(Clock, ExtendedKeyEndsDelayWhole) {
    auto& h = pc::headless();
    h.scan(pc::scan::kUp);
    h.key('z');
    EXPECT_EQ(zf::delay(100), 0);
    // The scan code went with the 0; the next reader sees the next key.
    EXPECT_EQ(zf::delay(100), 'z');
}

TEST(Clock, TimerCountsTicksSinceThePreviousCall) {
    auto& h = pc::headless();
    h.set_time(1988, 3, 1, 1, 0, 0);
    // The first call counts from midnight: an hour is 65543 ticks.
    EXPECT_NEAR(zf::timer(), 65543, 1);
    EXPECT_EQ(zf::timer(), 0);
    zf::delay(100);
    EXPECT_NEAR(zf::timer(), 18, 1);
}

TEST(Clock, TimerCorrectsForMidnightOnce) {
    auto& h = pc::headless();
    h.set_time(1988, 3, 1, 23, 59, 59, 0);
    zf::timer();
    zf::delay(200);  // past midnight
    const long across = zf::timer();
    EXPECT_GT(across, 30);
    EXPECT_LT(across, 40);
    zf::delay(100);
    EXPECT_NEAR(zf::timer(), 18, 1);
}

TEST(Clock, TimerGoesNegativeWhenTheCountFallsWithoutTheFlag) {
    auto& h = pc::headless();
    h.set_time(1988, 3, 1, 10, 0, 0);
    zf::timer();
    // The clock set back an hour on the same day: no midnight to correct.
    h.set_time(1988, 3, 1, 9, 0, 0);
    EXPECT_NEAR(zf::timer(), -65543, 1);
}

}  // namespace
