// The integer fields: plain, with a default, within a range.
#include <cstdint>
#include <cstdio>

#include "input/field_draw.h"
#include "zenfold/input.h"

namespace zf {

namespace {

// Integers are 16-bit: keep the low 16 bits of the decimal number, so the
// digits 40000 give -25536 and no length of digits can overflow.
int to_int16(const char* digits) {
    std::uint16_t value = 0;
    for (const char* p = digits; *p; ++p)
        value = static_cast<std::uint16_t>(value * 10u + static_cast<unsigned>(*p - '0'));
    return static_cast<std::int16_t>(value);
}

bool in_range(int value, int low, int high) {
    return value >= low && value <= high;
}

}  // namespace

int wgetint(int w, int row, int col, int width, int* value) {
    char text[field::kTextMax + 1];
    field::simple_field(w, row, col, width, true, nullptr, text);
    *value = to_int16(text);
    return *value;
}

int wgetintd(int w, int row, int col, int width, int* value, int deflt) {
    char shown[16];
    std::snprintf(shown, sizeof shown, "%d", deflt);
    char text[field::kTextMax + 1];
    const int length = field::simple_field(w, row, col, width, true, shown, text);
    *value = length > 0 ? to_int16(text) : deflt;
    return *value;
}

int wgetintr(int w, int row, int col, int width, int* value, int low, int high) {
    while (!in_range(wgetint(w, row, col, width, value), low, high)) {
        beep();
        beep();
    }
    return *value;
}

int wgetintrd(int w, int row, int col, int width, int* value, int low, int high, int deflt) {
    while (!in_range(wgetintd(w, row, col, width, value, deflt), low, high)) {
        beep();
        beep();
    }
    return *value;
}

}  // namespace zf
