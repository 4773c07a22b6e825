/*
 * Puts a date into the order record. The system clock's date is stored there first and offered for
 * confirmation; failing that, askdate prompts until datevalid accepts a typed date. The record is
 * the working storage throughout, so the parts of a rejected date stay as defaults for the next
 * try.
 */
#include "order/date_entry.h"

#include <cstdint>
#include <cstdio>

#include "order/main_window.h"
#include "order/order_record.h"
#include "zenfold/input.h"
#include "zenfold/pcserv.h"
#include "zenfold/screen.h"

namespace order {

namespace {

bool system_date_confirmed(const OrderRecord& r) {
    // Before 1988 the clock has plainly never been set: no point asking.
    if (r.year <= 87) return false;
    char line[80];
    std::snprintf(line, sizeof line, "  The system reports the current date as %02d/%02d/%02d.",
                  r.month, r.day, r.year);
    zf::wprintf(mainwin(), "%s", line);
    nextline();
    zf::wputs(mainwin(), "  Is this correct?");
    // Column 19 leaves one blank after the 18-character question.
    const int yes = zf::wgetynd(mainwin(), currow(), 19, 1);
    nextline();
    return yes != 0;
}

// Month, day and year in that order; a part not typed keeps its value.
void read_date(const char* text, OrderRecord& r) {
    // sscanf stops at the first part it cannot read: over 3/14/90, typing 5 gives 5/14/90, and an
    // empty entry changes nothing.
    int month = r.month, day = r.day, year = r.year;
    std::sscanf(text, "%d/%d/%d", &month, &day, &year);
    r.month = static_cast<std::int16_t>(month);
    r.day = static_cast<std::int16_t>(day);
    r.year = static_cast<std::int16_t>(year);
}

}  // namespace

void askdate() {
    OrderRecord& r = record();
    int day = 0, month = 0, year = 0;
    zf::getdate(&day, &month, &year);
    r.day = static_cast<std::int16_t>(day);
    r.month = static_cast<std::int16_t>(month);
    // The record counts years from 1900, so 1990 is kept as 90.
    r.year = static_cast<std::int16_t>(year - 1900);
    if (system_date_confirmed(r)) return;
    for (;;) {
        zf::wputs(mainwin(), "  Please enter the correct date: (01/01/80)");
        char typed[9];
        zf::wgetsr(mainwin(), currow(), 44, 8, typed);
        nextline();
        read_date(typed, r);
        if (zf::datevalid(r.month, r.day, r.year) == 1) return;
        zf::wputs(mainwin(), "  The date you entered was invalid.");
        nextline();
    }
}

}  // namespace order
