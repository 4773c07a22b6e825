// The BIOS time of day (ticks since midnight) and the DOS date and time,
// both read from the host's clock.
#include <chrono>

#include "pc/machine/machine.h"

namespace pc {
namespace {

constexpr std::int64_t kTicksPerDay = 1573040;
constexpr std::int64_t kMicrosPerDay = 86400LL * 1000000;

int ymd_key(const DateTime& t) {
    return (t.year * 13 + t.month) * 32 + t.day;
}

std::int64_t micros_since_midnight(const DateTime& t) {
    return ((t.hour * 60LL + t.minute) * 60 + t.second) * 1000000 + t.micros;
}

}  // namespace

std::uint32_t bios_ticks(bool* midnight) {
    TimeAndInput& h = host();
    const DateTime t = h.clock_at(h.now_us());
    Machine& m = machine();
    const int key = ymd_key(t);
    *midnight = m.last_tick_ymd != -1 && m.last_tick_ymd != key;
    m.last_tick_ymd = key;
    return static_cast<std::uint32_t>(micros_since_midnight(t) * kTicksPerDay / kMicrosPerDay);
}

void bios_time(Regs& r) {
    if (r.ah != 0) return;
    bool midnight = false;
    const std::uint32_t ticks = bios_ticks(&midnight);
    r.set_cx(static_cast<std::uint16_t>(ticks >> 16));
    r.set_dx(static_cast<std::uint16_t>(ticks & 0xFFFF));
    r.al = midnight ? 1 : 0;
}

void dos_get_date(Regs& r) {
    TimeAndInput& h = host();
    const DateTime t = h.clock_at(h.now_us());
    using namespace std::chrono;
    const year_month_day ymd{year{t.year}, month{static_cast<unsigned>(t.month)},
                             day{static_cast<unsigned>(t.day)}};
    r.set_cx(static_cast<std::uint16_t>(t.year));
    r.dh = static_cast<std::uint8_t>(t.month);
    r.dl = static_cast<std::uint8_t>(t.day);
    r.al = static_cast<std::uint8_t>(weekday{sys_days{ymd}}.c_encoding());
}

void dos_get_time(Regs& r) {
    // DOS keeps the time as ticks, so its hundredths move in steps of
    // about 5.5.
    TimeAndInput& h = host();
    const DateTime t = h.clock_at(h.now_us());
    const std::int64_t ticks = micros_since_midnight(t) * kTicksPerDay / kMicrosPerDay;
    std::int64_t cs = ticks * 8640000 / kTicksPerDay;
    r.dl = static_cast<std::uint8_t>(cs % 100);
    cs /= 100;
    r.dh = static_cast<std::uint8_t>(cs % 60);
    cs /= 60;
    r.cl = static_cast<std::uint8_t>(cs % 60);
    r.ch = static_cast<std::uint8_t>(cs / 60);
}

}  // namespace pc
