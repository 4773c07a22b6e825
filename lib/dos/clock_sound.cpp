// Waits in milliseconds, the speaker in hertz, and the DOS date and time
// for the old compilers' programs.
#include <cstdint>

#include "capi/guard.h"
#include "dos/clock_look.h"
#include "dos/dos_api.h"
#include "dos/video_alias.h"
#include "zenfold/pc/console.h"
#include "zenfold/pc/services.h"

using zf::capi::guarded;

namespace {

constexpr long kTimerHz = 1193180;

pc::Regs dos(std::uint8_t function) {
    pc::Regs r;
    r.ah = function;
    pc::int86(0x21, r);
    return r;
}

}  // namespace

extern "C" {

// The keyboard is polled while waiting, which shows the screen and lets a
// headless host's time pass. A waiting key does not end the wait; should
// the host's time stand still with one waiting, the wait ends rather than
// hang.
void zfdos_delay(unsigned milliseconds) {
    guarded([&] {
        const std::int64_t end = pc::program_us() + static_cast<std::int64_t>(milliseconds) * 1000;
        int still = 0;
        for (std::int64_t now = pc::program_us(); now < end;) {
            zf::dos::video_alias_step();
            pc::kbhit();
            const std::int64_t later = pc::program_us();
            if (later == now && ++still > 1000) break;
            if (later != now) still = 0;
            now = later;
        }
    });
}

unsigned zfdos_sleep(unsigned seconds) noexcept {
    for (unsigned i = 0; i < seconds; ++i) zfdos_delay(1000);
    return 0;
}

void zfdos_sound(unsigned hertz) {
    if (hertz < 19) return;  // no divisor below 65536
    guarded([&] {
        const long divisor = kTimerHz / static_cast<long>(hertz);
        pc::outp(0x43, 0xB6);
        pc::outp(0x42, static_cast<std::uint8_t>(divisor & 0xFF));
        pc::outp(0x42, static_cast<std::uint8_t>(divisor >> 8));
        pc::outp(0x61, static_cast<std::uint8_t>(pc::inp(0x61) | 0x03));
    });
}

void zfdos_nosound(void) {
    guarded([] { pc::outp(0x61, static_cast<std::uint8_t>(pc::inp(0x61) & ~0x03)); });
}

void zfdos_getdate(struct date* d) {
    if (!d) return;
    guarded([&] {
        const pc::Regs r = dos(0x2A);
        d->da_year = r.cx();
        d->da_mon = static_cast<char>(r.dh);
        d->da_day = static_cast<char>(r.dl);
    });
}

void zfdos_gettime(struct time* t) {
    if (!t) return;
    guarded([&] {
        const pc::Regs r = dos(0x2C);
        t->ti_hour = r.ch, t->ti_min = r.cl, t->ti_sec = r.dh, t->ti_hund = r.dl;
        zf::dos::clock_read(0x2C, static_cast<std::uint32_t>(r.cx()) << 16 | r.dx());
    });
}

void zfdos_dos_getdate(struct dosdate_t* d) {
    if (!d) return;
    guarded([&] {
        const pc::Regs r = dos(0x2A);
        d->year = r.cx(), d->month = r.dh, d->day = r.dl, d->dayofweek = r.al;
    });
}

void zfdos_dos_gettime(struct dostime_t* t) {
    if (!t) return;
    guarded([&] {
        const pc::Regs r = dos(0x2C);
        t->hour = r.ch, t->minute = r.cl, t->second = r.dh, t->hsecond = r.dl;
        zf::dos::clock_read(0x2C, static_cast<std::uint32_t>(r.cx()) << 16 | r.dx());
    });
}

}  // extern "C"
