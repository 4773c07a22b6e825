// The date: the system's when it is 1988 or later and confirmed, else
// typed as month/day/year, with the parts not typed kept.
#include <gtest/gtest.h>
#include <zenfold/pc/headless.h>

#include <string>

#include "order/date_entry.h"
#include "order/main_window.h"
#include "order/order_record.h"
#include "order_script.h"

using namespace order_test;

namespace {

// Counts rows that hold the text, not occurrences; each comparison adds 0 or 1.
int lines_with(const std::string& text) {
    int n = 0;
    for (int row = 0; row < 25; ++row)
        n += pc::headless().row_text(row).find(text) != std::string::npos;
    return n;
}

// The expected year is the record's own number: years since 1900 from the system clock, or just
// what was typed.
struct DateCase {
    const char* what;
    int system_year;  // on 15 June
    Keys keys;
    int month, day, year;
    int refused;  // times "invalid" was said
};

void PrintTo(const DateCase& c, std::ostream* os) {
    *os << c.what;
}

class DateEntry : public ::testing::TestWithParam<DateCase> {};

TEST_P(DateEntry, SettlesOnAValidDate) {
    const DateCase& c = GetParam();
    // The clock has to be set before askdate runs, and the window opened, since the prompts are
    // looked for on its rows.
    pc::headless().set_time(c.system_year, 6, 15, 12, 0, 0);
    play(c.keys);
    order::open_main_window();
    order::askdate();
    const order::OrderRecord& r = order::record();
    EXPECT_EQ(r.month, c.month);
    EXPECT_EQ(r.day, c.day);
    EXPECT_EQ(r.year, c.year);
    // Each refusal leaves its own line on the screen, so the rows can be counted after the fact.
    // This holds while the prompts are few enough not to scroll away.
    EXPECT_EQ(lines_with("  The date you entered was invalid."), c.refused);
    // The comparison gives 1 or 0: the question stands on one row from 1988 on and on none before.
    EXPECT_EQ(lines_with("Is this correct?"), c.system_year >= 1988);
    EXPECT_EQ(pc::headless().keys_left(), 0);
}

// No Enter follows: the letter alone answers the question.
const Keys kNo{{'n'}};

// Some results take tracing. In 2026 the year is kept as 126. Of "12/25/1988" the field takes
// "12/25/19", so the year is 19. In the last case month 13 and 31 April are refused, then "4/30"
// gives no year and ends with 88, not the system's 87: parts typed in a refused date carry over to
// the next try.
INSTANTIATE_TEST_SUITE_P(
    Table, DateEntry,
    ::testing::Values(
        DateCase{"SystemDateConfirmed", 1990, Keys{{Enter}}, 6, 15, 90, 0},
        DateCase{"YearsSince1900Kept", 2026, Keys{{'y'}}, 6, 15, 126, 0},
        DateCase{"Before1988IsTyped", 1987, Keys{} << "12/25/88" << Enter, 12, 25, 88, 0},
        DateCase{"RefusedAndTyped", 1990, Keys{kNo} << "12/25/88" << Enter, 12, 25, 88, 0},
        DateCase{"MonthAndDayKeepTheYear", 1987, Keys{} << "12/25" << Enter, 12, 25, 87, 0},
        DateCase{"MonthAndDayKeepYearsSince1900", 2026, Keys{kNo} << "12/25" << Enter, 12, 25, 126,
                 0},
        // A lone number is the month: 1988 is no month.
        DateCase{"YearAloneRefused", 1987, Keys{} << "1988" << Enter << "1/2/88" << Enter, 1, 2, 88,
                 1},
        DateCase{"NoLeapDayIn87", 1987, Keys{} << "2/29/87" << Enter << "2/29/88" << Enter, 2, 29,
                 88, 1},
        DateCase{"FourDigitYearKept", 1987, Keys{} << "1/5/1988" << Enter, 1, 5, 1988, 0},
        // The field holds eight characters: the rest of a long date is not typed.
        DateCase{"EightCharactersAtMost", 1987, Keys{} << "12/25/1988" << Enter, 12, 25, 19, 0},
        // Nothing read keeps the whole system date.
        DateCase{"NoNumberKeepsTheSystemDate", 1987, Keys{} << "x" << Enter, 6, 15, 87, 0},
        DateCase{"ImpossibleDatesAskedAgain", 1987,
                 Keys{} << "13/1/88" << Enter << "4/31/88" << Enter << "4/30" << Enter, 4, 30, 88,
                 2}),
    [](const auto& info) { return std::string(info.param.what); });

// Pins the wording and the order of the parts; the year shows as 126 because 1900 is taken from
// 2026.
TEST(DateEntry, ShowsTheSystemDateAsMonthDayYear) {
    pc::headless().set_time(2026, 12, 20, 12, 0, 0);
    // Enter takes the default answer, Yes, so askdate returns without asking for a typed date.
    pc::headless().key(Enter);
    order::open_main_window();
    order::askdate();
    // The whole 80-column row is compared, so leftover characters after the text would fail too:
    // 51 of text and 29 blanks.
    EXPECT_EQ(pc::headless().row_text(3),
              "  The system reports the current date as 12/20/126." + std::string(29, ' '));
    EXPECT_EQ(pc::headless().row_text(4), "  Is this correct? Yes" + std::string(58, ' '));
}

}  // namespace
