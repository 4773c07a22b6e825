#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include "zenfold/pcserv.h"

namespace {

using namespace std::chrono;

std::string show(const year_month_day& d) {
    return std::to_string(unsigned(d.month())) + '/' + std::to_string(unsigned(d.day())) + '/' +
           std::to_string(int(d.year()));
}

TEST(Calendar, LeapYearsAndDateChecks) {
    struct Case {
        const char* what;
        int result, expected;
    };
    const Case cases[] = {
        {"leapyear(1900)", zf::leapyear(1900), 0},
        {"leapyear(2000)", zf::leapyear(2000), 1},
        {"leapyear(88)", zf::leapyear(88), 1},
        {"leapyear(0)", zf::leapyear(0), 1},
        {"leapyear(1987)", zf::leapyear(1987), 0},
        {"monthdays(2, 1988)", zf::monthdays(2, 1988), 29},
        {"monthdays(2, 1900)", zf::monthdays(2, 1900), 28},
        {"monthdays(4, 1987)", zf::monthdays(4, 1987), 30},
        {"datevalid(2, 29, 88)", zf::datevalid(2, 29, 88), 1},
        {"datevalid(2, 29, 87)", zf::datevalid(2, 29, 87), 0},
        {"datevalid(13, 1, 88)", zf::datevalid(13, 1, 88), 0},
        {"datevalid(0, 1, 88)", zf::datevalid(0, 1, 88), 0},
        {"datevalid(4, 31, 88)", zf::datevalid(4, 31, 88), 0},
        {"datevalid(4, 0, 88)", zf::datevalid(4, 0, 88), 0},
        {"datevalid(12, 31, 3000)", zf::datevalid(12, 31, 3000), 1},
        {"datecheck(1, 29, 87)", zf::datecheck(1, 29, 87), 1},
        {"datecheck(2, 29, 1987)", zf::datecheck(2, 29, 1987), 0},
        {"datecheck(2, 29, 2000)", zf::datecheck(2, 29, 2000), 1},
        {"datecheck(1, 1, 2051)", zf::datecheck(1, 1, 2051), 0},
        {"datecheck(12, 31, 2050)", zf::datecheck(12, 31, 2050), 1},
        {"datecheck(1, 1, -1)", zf::datecheck(1, 1, -1), 0},
        {"datecheck(2, 29, 1900)", zf::datecheck(2, 29, 1900), 0},
        {"datecheck(2, 29, 0)", zf::datecheck(2, 29, 0), 1},
        {"dateyday(12, 31, 1988)", zf::dateyday(12, 31, 1988), 366},
        {"dateyday(3, 1, 1987)", zf::dateyday(3, 1, 1987), 60},
        {"datediff(3, 1, 1987, 3, 1, 1988)", int(zf::datediff(3, 1, 1987, 3, 1, 1988)), 366},
        {"datediff(3, 1, 1988, 3, 1, 1987)", int(zf::datediff(3, 1, 1988, 3, 1, 1987)), 366},
        {"datediff(1, 1, 1987, 1, 1, 1988)", int(zf::datediff(1, 1, 1987, 1, 1, 1988)), 365},
        {"datediff(1, 1, 1988, 1, 1, 1987)", int(zf::datediff(1, 1, 1988, 1, 1, 1987)), 365},
    };
    for (const Case& c : cases) EXPECT_EQ(c.result, c.expected) << c.what;
}

TEST(Calendar, DayCountsSince1900) {
    struct Case {
        int m, d, y;
        unsigned count;
    };
    const Case cases[] = {
        {1, 1, 1900, 1},     {12, 31, 1900, 366}, {1, 1, 1901, 367}, {3, 1, 1988, 32203},
        {3, 1, 88, 32203},   {2, 29, 2000, 0},    {2, 29, 1900, 60}, {12, 31, 2050, 55152},
        {1, 1, 2050, 54788}, {1, 1, 2051, 0},     {13, 1, 1988, 0},  {2, 30, 1988, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(zf::datedays(c.m, c.d, c.y), c.count) << c.m << '/' << c.d << '/' << c.y;

    struct Back {
        unsigned count;
        int ok, m, d, y;
    };
    const Back backs[] = {
        {366, 1, 12, 31, 0}, {367, 1, 1, 1, 1},      {54788, 1, 1, 1, 150},
        {60, 1, 2, 29, 0},   {54789, 0, -7, -7, -7}, {0, 0, -7, -7, -7},
    };
    for (const Back& b : backs) {
        int m = -7, d = -7, y = -7;
        EXPECT_EQ(zf::daysdate(b.count, &m, &d, &y), b.ok) << b.count;
        EXPECT_EQ(std::tie(m, d, y), std::tie(b.m, b.d, b.y)) << b.count;
    }
}

TEST(Calendar, DaysdateInvertsDatedaysOverTheWholeSpan) {
    int pm = 0, pd = 0, py = -1;
    for (unsigned n = 1; n <= 54788; ++n) {
        int m, d, y;
        ASSERT_EQ(zf::daysdate(n, &m, &d, &y), 1) << n;
        ASSERT_EQ(zf::datecheck(m, d, y), 1) << n;
        ASSERT_EQ(zf::datedays(m, d, y), n) << m << '/' << d << '/' << y;
        // Consecutive counts are consecutive dates.
        ASSERT_TRUE(std::tie(y, m, d) > std::tie(py, pm, pd)) << n;
        ASSERT_TRUE(d == pd + 1 || d == 1) << n;
        py = y, pm = m, pd = d;
    }
}

TEST(Calendar, CountsFollowTheCalendarFrom1901To28February2000) {
    const sys_days first{1901y / January / 1};
    const sys_days last{2000y / February / 28};
    for (sys_days day = first; day <= last; day += days{1}) {
        const year_month_day ymd{day};
        const unsigned expected = 367 + static_cast<unsigned>((day - first).count());
        ASSERT_EQ(zf::datedays(unsigned(ymd.month()), unsigned(ymd.day()), int(ymd.year())),
                  expected)
            << show(ymd);
    }
}

TEST(Calendar, DatediffAgreesWithAnIndependentDayCount) {
    std::vector<sys_days> sample;
    for (sys_days day{1900y / March / 1}; day <= sys_days{2050y / December / 31}; day += days{53})
        sample.push_back(day);
    sample.push_back(sys_days{2050y / December / 31});
    sample.push_back(sys_days{2000y / February / 29});
    for (sys_days a : sample) {
        const year_month_day ya{a};
        for (sys_days b : sample) {
            const year_month_day yb{b};
            const auto expected = static_cast<unsigned>(std::abs((a - b).count()));
            ASSERT_EQ(zf::datediff(unsigned(ya.month()), unsigned(ya.day()), int(ya.year()),
                                   unsigned(yb.month()), unsigned(yb.day()), int(yb.year())),
                      expected)
                << show(ya) << " to " << show(yb);
        }
    }
}

TEST(Calendar, DatediffKeepsTheLow16BitsOfLongSpans) {
    // Day numbers stay exact up to 28 February 2100; spans beyond 65535 days
    // wrap.
    struct Case {
        sys_days a, b;
    };
    const Case cases[] = {
        {sys_days{1900y / March / 1}, sys_days{2100y / February / 28}},
        {sys_days{1920y / January / 1}, sys_days{2099y / December / 31}},
        {sys_days{1901y / January / 1}, sys_days{2080y / June / 30}},
    };
    for (const Case& c : cases) {
        const year_month_day ya{c.a}, yb{c.b};
        const long span = (c.b - c.a).count();
        ASSERT_GT(span, 65535);
        const auto expected = static_cast<unsigned>(span % 65536);
        EXPECT_EQ(zf::datediff(unsigned(ya.month()), unsigned(ya.day()), int(ya.year()),
                               unsigned(yb.month()), unsigned(yb.day()), int(yb.year())),
                  expected)
            << show(ya) << " to " << show(yb);
        EXPECT_EQ(zf::datediff(unsigned(yb.month()), unsigned(yb.day()), int(yb.year()),
                               unsigned(ya.month()), unsigned(ya.day()), int(ya.year())),
                  expected)
            << show(yb) << " to " << show(ya);
    }
}

TEST(Calendar, DaynumberAndYearDays) {
    EXPECT_EQ(zf::daynumber(1, 1, 1988), 726180);
    EXPECT_EQ(zf::daynumber(3, 1, 1988), 726240);
    // January of year 0 counts from year -1: 1461 * -1 / 4 truncates to -365.
    EXPECT_EQ(zf::daynumber(1, 1, 0), 64);
    for (int leap = 0; leap < 2; ++leap) {
        const int year = leap ? 1988 : 1987;
        for (int n = 1; n <= 365 + leap; ++n) {
            int m = 0, d = 0;
            zf::ydaydate(year, n, &m, &d);
            ASSERT_EQ(zf::datevalid(m, d, year), 1) << n;
            ASSERT_EQ(zf::dateyday(m, d, year), n);
        }
    }
}

}  // namespace
