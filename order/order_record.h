// The answers collected during one run: one record, empty at start.
#pragma once
#include <cstdint>

namespace order {

struct OrderRecord {
    char name[40], title[40], company[40], address[40];
    char city[40], state[40], zip[40], phone[40];
    char compiler[20];
    char drive[14];
    char answers[9][160];
    // 16-bit as the user's machine kept them; the year is a count since
    // 1900 when it comes from the system date, the number typed otherwise.
    std::int16_t day, month, year;
    std::int16_t level;  // 1 to 3, chosen on the order path
    std::int16_t surveyed;
};

OrderRecord& record();

}  // namespace order
