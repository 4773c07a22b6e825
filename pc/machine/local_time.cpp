#include "pc/machine/local_time.h"

#include <time.h>

#include <ctime>

#include "pc/portable/portable.h"

namespace pc {

DateTime local_date_time(std::chrono::system_clock::time_point at) {
    const std::time_t t = std::chrono::system_clock::to_time_t(at);
    std::tm tm{};
    localtime_r(&t, &tm);
    const auto since = at.time_since_epoch();
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(
        since - std::chrono::duration_cast<std::chrono::seconds>(since));
    // Before 1970 the remainder is negative.
    return DateTime{tm.tm_year + 1900,
                    tm.tm_mon + 1,
                    tm.tm_mday,
                    tm.tm_hour,
                    tm.tm_min,
                    tm.tm_sec,
                    static_cast<int>((micros.count() + 1000000) % 1000000)};
}

}  // namespace pc
