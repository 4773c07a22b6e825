// Setting the date and time: the machine's clock moves, for DOS, the BIOS
// and the library alike, from then on; dates and times that do not exist
// change nothing and say so as DOS does.
#include <zenfold/c.h>

#include "dos/dos_test_support.h"

namespace {

// Starts each test at 9:00 on 2 January 1990, the values that later checks for an unchanged date
// or time compare with.
struct SetClock : ::testing::Test {
    void SetUp() override {
        pc::headless().reset();
        pc::headless().set_time(1990, 1, 2, 9, 0, 0, 0);
    }
};

TEST_F(SetClock, EveryReaderSeesTheDateAndTimeSet) {
    struct date d = {1999, 31, 12};
    setdate(&d);
    struct time t = {58, 23, 0, 59};  // min, hour, hund, sec
    settime(&t);
    struct date dd;
    getdate(&dd);
    EXPECT_EQ(dd.da_year, 1999);
    EXPECT_EQ(dd.da_mon, 12);
    EXPECT_EQ(dd.da_day, 31);
    struct dosdate_t md;
    _dos_getdate(&md);
    // No weekday was passed to setdate, so it has to be worked out from the date; Sunday is 0.
    EXPECT_EQ(md.dayofweek, 5) << "a Friday";
    struct time tt;
    gettime(&tt);
    EXPECT_EQ(tt.ti_hour, 23);
    EXPECT_EQ(tt.ti_min, 58);
    EXPECT_EQ(tt.ti_sec, 59);
    const long ticks = biostime(0, 0L);
    // 23:58:59 is 86339 seconds, about 1571931 ticks. The count needs more than 16 bits, which is
    // why the data area holds it in two words, low word first.
    EXPECT_NEAR(static_cast<double>(ticks), (23 * 3600 + 58 * 60 + 59) * 18.2065, 2.0);
    EXPECT_EQ(static_cast<unsigned long>(ticks),
              bda_word(0x6C) | static_cast<unsigned long>(bda_word(0x6E)) << 16);
    int day, month, year, hour, minute, second, hund;
    zf_getdate(&day, &month, &year);
    zf_gettime(&hour, &minute, &second, &hund);
    EXPECT_EQ(year * 10000 + month * 100 + day, 19991231) << "the library's own clock";
    EXPECT_EQ(hour * 100 + minute, 2358);
}

TEST_F(SetClock, TheClockRunsOnFromWhatWasSetAcrossMidnight) {
    struct dosdate_t d = {31, 12, 1999, 0};
    struct dostime_t t = {23, 59, 59, 0};
    EXPECT_EQ(_dos_setdate(&d), 0u);
    EXPECT_EQ(_dos_settime(&t), 0u);
    long ticks = 0;
    // Reading the count also clears the midnight flag, so the 1 expected after the delay can only
    // come from the midnight passed during it.
    _bios_timeofday(_TIME_GETCLOCK, &ticks);
    delay(2100);  // the clock moves in ticks: past 00:00:01 for certain
    struct date dd;
    getdate(&dd);
    EXPECT_EQ(dd.da_year * 10000 + dd.da_mon * 100 + dd.da_day, 20000101);
    struct time tt;
    gettime(&tt);
    EXPECT_EQ(tt.ti_hour * 10000 + tt.ti_min * 100 + tt.ti_sec, 1);
    EXPECT_EQ(_bios_timeofday(_TIME_GETCLOCK, &ticks), 1u) << "the midnight flag";
    EXPECT_LT(ticks, 40);
}

TEST_F(SetClock, TheBiosTickCountSetsTheTimeOfDay) {
    // At about 18.2065 ticks a second this is some 6000 seconds, or 100 minutes.
    biostime(1, 109240L);  // the first tick of 1:40
    struct time t;
    gettime(&t);
    EXPECT_EQ(t.ti_hour * 100 + t.ti_min, 140);
    // 65536 + 7: if the high word were lost, only 7 ticks would remain.
    long ticks = 65543L;
    _bios_timeofday(_TIME_SETCLOCK, &ticks);
    EXPECT_NEAR(static_cast<double>(biostime(0, 0L)), 65543.0, 1.0);
    struct date d;
    getdate(&d);
    EXPECT_EQ(d.da_year * 10000 + d.da_mon * 100 + d.da_day, 19900102) << "the date stays";
}

TEST_F(SetClock, WhatDoesNotExistChangesNothing) {
    struct Case {
        const char* what;
        unsigned char function;
        unsigned short cx, dx;
        unsigned char al;
    };
    // For 2Bh CX is the year and DX the month and day, so 0x021D is 2 and 29. For 2Dh CX holds
    // hour and minute, DX second and hundredth: 0x173B is 23 and 59.
    const Case cases[] = {
        {"29 February 1992", 0x2B, 1992, 0x021D, 0x00},
        {"29 February 1991", 0x2B, 1991, 0x021D, 0xFF},
        {"month 13", 0x2B, 1995, 0x0D01, 0xFF},
        {"day 0", 0x2B, 1995, 0x0100, 0xFF},
        {"1979", 0x2B, 1979, 0x0101, 0xFF},
        {"2100", 0x2B, 2100, 0x0101, 0xFF},
        {"23:59:59.99", 0x2D, 0x173B, 0x3B63, 0x00},
        {"hour 24", 0x2D, 0x1800, 0x0000, 0xFF},
        {"minute 60", 0x2D, 0x0C3C, 0x0000, 0xFF},
        {"second 60", 0x2D, 0x0C00, 0x3C00, 0xFF},
        {"hundredth 100", 0x2D, 0x0C00, 0x0064, 0xFF},
    };
    for (const Case& c : cases) {
        // The framework calls this once per test, not per case; without it an accepted date such
        // as 1992 would still be set when the next case expects 1990.
        SetUp();
        union REGS r;
        r.h.ah = c.function, r.x.cx = c.cx, r.x.dx = c.dx;
        intdos(&r, &r);
        EXPECT_EQ(r.h.al, c.al) << c.what;
        r.h.ah = static_cast<unsigned char>(c.function - 1);  // 2Ah, 2Ch: read back
        intdos(&r, &r);
        const bool date = c.function == 0x2B;
        if (c.al == 0) {
            EXPECT_EQ(r.x.cx, c.cx) << c.what;
            // The hundredths are masked off for a time, since the clock moves in ticks and need
            // not give back the 99 that was set.
            EXPECT_EQ(r.x.dx & (date ? 0xFFFF : 0xFF00), c.dx & (date ? 0xFFFF : 0xFF00)) << c.what;
        } else {
            EXPECT_EQ(r.x.cx, date ? 1990 : 0x0900) << c.what << ": unchanged";
        }
    }
    struct dosdate_t bad = {30, 2, 1994, 0};
    EXPECT_NE(_dos_setdate(&bad), 0u);
    struct dostime_t late = {25, 0, 0, 0};
    EXPECT_NE(_dos_settime(&late), 0u);
}

}  // namespace
