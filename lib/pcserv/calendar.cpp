// Leap years, month lengths, date checks, day numbers and day counts since
// 1900.
#include <cstdint>

#include "zenfold/pcserv.h"

namespace zf {
namespace {

constexpr std::int16_t kMonthLength[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr std::int16_t kMonthByLeap[2][13] = {
    {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
    {0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
};

// The highest day count daysdate turns back into a date: 1 January 2050.
constexpr unsigned kLastDaysdate = 54788;

int year_length(int year) {
    return leapyear(year) ? 366 : 365;
}

}  // namespace

int leapyear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0 ? 1 : 0;
}

// No month outside 1 to 12 has days.
int monthdays(int month, int year) {
    if (month < 1 || month > 12) return 0;
    if (month == 2 && leapyear(year)) return 29;
    return kMonthLength[month];
}

int datevalid(int month, int day, int year) {
    return month >= 1 && month <= 12 && day >= 1 && day <= monthdays(month, year) ? 1 : 0;
}

int datecheck(int month, int day, int year) {
    // The leap test sees the year as passed; a count below 1900 is taken as
    // years since 1900, so 0 (1900) counts as a leap year here.
    int leap = leapyear(year);
    if (year >= 1900) year -= 1900;
    if (year < 0 || year > 150) return 0;
    if (month < 1 || month > 12 || day < 1) return 0;
    return day > kMonthByLeap[leap][month] ? 0 : 1;
}

// In 64 bits, so that no year, month or day an int holds overflows it.
long daynumber(int month, int day, int year) {
    std::int64_t y = year, m = month;
    if (m == 1 || m == 2) {
        y -= 1;
        m += 13;
    } else {
        m += 1;
    }
    return static_cast<long>(1461 * y / 4 + 153 * m / 5 + day);
}

unsigned datediff(int m1, int d1, int y1, int m2, int d2, int y2) {
    const std::int64_t diff =
        static_cast<std::int64_t>(daynumber(m1, d1, y1)) - daynumber(m2, d2, y2);
    return static_cast<std::uint16_t>(diff < 0 ? -diff : diff);
}

// 0 for a month outside 1 to 12 or a day outside 1 to 31: no day of a year
// is numbered 0.
int dateyday(int month, int day, int year) {
    if (month < 1 || month > 12 || day < 1 || day > 31) return 0;
    int leap = leapyear(year);
    for (int m = 1; m < month; ++m) day += kMonthByLeap[leap][m];
    return day;
}

// A day of the year outside 1 to the year's length leaves month and day
// as they were.
void ydaydate(int year, int yday, int* month, int* day) {
    if (yday < 1 || yday > year_length(year)) return;
    int leap = leapyear(year);
    int m = 1;
    while (yday > kMonthByLeap[leap][m]) {
        yday -= kMonthByLeap[leap][m];
        ++m;
    }
    *month = m;
    *day = yday;
}

unsigned datedays(int month, int day, int year) {
    if (year >= 1900) year -= 1900;
    if (!datecheck(month, day, year)) return 0;
    std::uint16_t count = 0;
    for (int i = 0; i < year; ++i) count = static_cast<std::uint16_t>(count + year_length(i));
    return static_cast<std::uint16_t>(count + dateyday(month, day, year));
}

int daysdate(unsigned count, int* month, int* day, int* year) {
    if (count == 0 || count > kLastDaysdate) return 0;
    int n = static_cast<int>(count);
    int y = 0;
    while (n > year_length(y)) {
        n -= year_length(y);
        ++y;
    }
    ydaydate(y, n, month, day);
    *year = y;
    return 1;
}

}  // namespace zf
