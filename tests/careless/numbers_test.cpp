// The calendar, the string helpers and the delay at the ends of their
// ranges: months and days past the month tables, and sums that overflowed.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "zenfold/pc/headless.h"
#include "zenfold/pcserv.h"

namespace {

// A month outside 1 to 12 indexed past the month-length table.
TEST(CarelessCalendar, MonthOutsideTheYearHasNoDays) {
    for (const int month : {0, 13, -1, 100, INT_MAX, INT_MIN}) {
        SCOPED_TRACE(month);
        EXPECT_EQ(zf::monthdays(month, 1992), 0);
        EXPECT_EQ(zf::datevalid(month, 1, 1992), 0);
        EXPECT_EQ(zf::dateyday(month, 1, 1992), 0);
    }
    EXPECT_EQ(zf::monthdays(2, 1992), 29);
    EXPECT_EQ(zf::monthdays(12, 1991), 31);
}

// dateyday: 0 for a day outside 1 to 31 (INT_MAX once overflowed the sum);
// the days of a real date are numbered as before.
TEST(CarelessCalendar, DayOfTheYearOfNoDayIsZero) {
    for (const int day : {0, -1, 32, INT_MAX, INT_MIN}) EXPECT_EQ(zf::dateyday(12, day, 1990), 0);
    EXPECT_EQ(zf::dateyday(1, 1, 1990), 1);
    EXPECT_EQ(zf::dateyday(12, 31, 1992), 366);
    EXPECT_EQ(zf::dateyday(3, 1, 1900), 60);  // 1900 is no leap year
}

// ydaydate of a day the year does not have leaves month and day alone; the
// search once ran past December in the month table.
TEST(CarelessCalendar, DayPastTheYearLeavesTheDateAlone) {
    for (const int yday : {0, -5, 366, 1000, INT_MAX, INT_MIN}) {
        int month = 77, day = 88;
        zf::ydaydate(1991, yday, &month, &day);
        EXPECT_EQ(month, 77) << yday;
        EXPECT_EQ(day, 88) << yday;
    }
    int month = 0, day = 0;
    zf::ydaydate(1992, 366, &month, &day);
    EXPECT_EQ(month, 12);
    EXPECT_EQ(day, 31);
}

// Day numbers of any int date are computed without overflow, so a
// difference of two is the same as for the nearby dates the day numbers
// of real calendars use.
TEST(CarelessCalendar, DayNumbersAtTheEndsOfIntDoNotOverflow) {
    EXPECT_EQ(zf::daynumber(INT_MAX, INT_MAX, INT_MAX),
              1461L * INT_MAX / 4 + 153L * (INT_MAX + 1L) / 5 + INT_MAX);
    EXPECT_EQ(zf::daynumber(1, 1, INT_MIN), 1461L * (INT_MIN - 1L) / 4 + 153L * 14 / 5 + 1);
    EXPECT_EQ(
        zf::datediff(1, 1, INT_MIN, 1, 1, INT_MAX),
        static_cast<unsigned short>(zf::daynumber(1, 1, INT_MAX) - zf::daynumber(1, 1, INT_MIN)));
    EXPECT_EQ(zf::datediff(3, 1, 1990, 1, 1, 1990), 59u);
    EXPECT_EQ(zf::datediff(1, 1, 1990, 3, 1, 1990), 59u);
}

// strcenter of a width at the bottom of int is the source alone; the
// difference of width and length once overflowed.
TEST(CarelessStrings, CentringInANegativeWidthIsTheSource) {
    std::vector<char> out(16, 'x');
    for (const int width : {INT_MIN, INT_MIN + 1, -1}) {
        zf::strcenter("abc", out.data(), width);
        EXPECT_EQ(std::string(out.data()), "abc") << width;
    }
    zf::strcenter("abc", out.data(), 2);  // one longer than the field: a blank to the right
    EXPECT_EQ(std::string(out.data()), "abc ");
    zf::strcenter("ab", out.data(), 7);
    EXPECT_EQ(std::string(out.data()), "  ab   ");
}

// A delay of up to INT_MAX hundredths waits for its key: the target once
// overflowed, and the wait ended at once with no key.
TEST(CarelessDelay, LongestDelayWaitsForTheKey) {
    pc::Headless& h = pc::headless();
    h.wait(5000);
    h.key('k');
    EXPECT_EQ(zf::delay(INT_MAX), 'k');
    EXPECT_GE(h.now_ms(), 5000);
}

}  // namespace
