// dostounix and unixtodos: the DOS date and time as seconds since 1970
// and back, both in local time as the old runtimes had them (their TZ).
#include <ctime>

#include "dos/dos_api.h"

extern "C" {

long zfdos_dostounix(struct date* d, struct time* t) {
    if (!d || !t) return -1;
    std::tm tm{};
    tm.tm_year = d->da_year - 1900;
    tm.tm_mon = d->da_mon - 1;
    tm.tm_mday = d->da_day;
    tm.tm_hour = t->ti_hour;
    tm.tm_min = t->ti_min;
    tm.tm_sec = t->ti_sec;
    tm.tm_isdst = -1;
    return static_cast<long>(std::mktime(&tm));
}

void zfdos_unixtodos(long seconds, struct date* d, struct time* t) {
    const std::time_t at = static_cast<std::time_t>(seconds);
    // One thread only, as the library is: the C library's own tm will do.
    const std::tm* local = std::localtime(&at);
    if (!local) return;
    const std::tm tm = *local;
    if (d) {
        d->da_year = tm.tm_year + 1900;
        d->da_mon = static_cast<char>(tm.tm_mon + 1);
        d->da_day = static_cast<char>(tm.tm_mday);
    }
    if (t) {
        t->ti_hour = static_cast<unsigned char>(tm.tm_hour);
        t->ti_min = static_cast<unsigned char>(tm.tm_min);
        t->ti_sec = static_cast<unsigned char>(tm.tm_sec);
        t->ti_hund = 0;
    }
}

}  // extern "C"
