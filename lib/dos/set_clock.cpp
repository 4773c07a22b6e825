// Setting the date and time for programs of the old compilers: INT 21h 2Bh
// and 2Dh, which move the machine's clock and never the host's.
#include <cerrno>
#include <cstdint>

#include "capi/guard.h"
#include "dos/dos_api.h"
#include "zenfold/pc/services.h"

using zf::capi::guarded;

namespace {

// AL as DOS gives it: 0, or FFh for a date or time that does not exist.
std::uint8_t set(std::uint8_t function, std::uint16_t cx, std::uint16_t dx) {
    return guarded([&] {
        pc::Regs r;
        r.ah = function;
        r.set_cx(cx);
        r.set_dx(dx);
        pc::int86(0x21, r);
        return r.al;
    });
}

std::uint16_t pair(unsigned high, unsigned low) {
    return static_cast<std::uint16_t>((high & 0xFF) << 8 | (low & 0xFF));
}

unsigned result(std::uint8_t al) {
    if (al == 0) return 0;
    errno = EINVAL;
    return EINVAL;
}

}  // namespace

extern "C" {

void zfdos_setdate(struct date* d) {
    if (!d) return;
    set(0x2B, static_cast<std::uint16_t>(d->da_year),
        pair(static_cast<unsigned char>(d->da_mon), static_cast<unsigned char>(d->da_day)));
}

void zfdos_settime(struct time* t) {
    if (!t) return;
    set(0x2D, pair(t->ti_hour, t->ti_min), pair(t->ti_sec, t->ti_hund));
}

unsigned zfdos_dos_setdate(struct dosdate_t* d) {
    if (!d) return result(0xFF);
    return result(set(0x2B, d->year, pair(d->month, d->day)));
}

unsigned zfdos_dos_settime(struct dostime_t* t) {
    if (!t) return result(0xFF);
    return result(set(0x2D, pair(t->hour, t->minute), pair(t->second, t->hsecond)));
}

}  // extern "C"
