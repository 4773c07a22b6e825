// The BIOS time of day (ticks since midnight) and the DOS date and time,
// both read from the host's clock. Setting them moves the machine's clock
// only: an offset from the host's, which every reading adds.
#include <algorithm>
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

// Microseconds since 1970 of a local date and time, and back.
std::int64_t civil_micros(const DateTime& t) {
    using namespace std::chrono;
    const sys_days d{year{t.year} / month{static_cast<unsigned>(t.month)} /
                     day{static_cast<unsigned>(t.day)}};
    return (d.time_since_epoch().count() * 86400LL + (t.hour * 60LL + t.minute) * 60 + t.second) *
               1000000 +
           t.micros;
}

DateTime civil_time(std::int64_t us) {
    using namespace std::chrono;
    std::int64_t days = us / kMicrosPerDay, rest = us % kMicrosPerDay;
    if (rest < 0) rest += kMicrosPerDay, --days;
    const year_month_day ymd{sys_days{std::chrono::days{days}}};
    const std::int64_t secs = rest / 1000000;
    return DateTime{static_cast<int>(ymd.year()),
                    static_cast<int>(static_cast<unsigned>(ymd.month())),
                    static_cast<int>(static_cast<unsigned>(ymd.day())),
                    static_cast<int>(secs / 3600),
                    static_cast<int>(secs / 60 % 60),
                    static_cast<int>(secs % 60),
                    static_cast<int>(rest % 1000000)};
}

// The first microsecond of a tick.
std::int64_t tick_start(std::int64_t ticks) {
    return (ticks * kMicrosPerDay + kTicksPerDay - 1) / kTicksPerDay;
}

// A time of day as DOS sets it: at the start of the next tick unless one
// starts there, so that reading it back at once gives what was set, not a
// tick less.
std::int64_t dos_time_of_day(std::int64_t us) {
    const std::int64_t ticks = (us * kTicksPerDay + kMicrosPerDay - 1) / kMicrosPerDay;
    return ticks < kTicksPerDay ? std::max(us, tick_start(ticks)) : us;
}

void set_time_of_day(DateTime& t, std::int64_t us) {
    t.hour = static_cast<int>(us / 3600000000LL);
    t.minute = static_cast<int>(us / 60000000 % 60);
    t.second = static_cast<int>(us / 1000000 % 60);
    t.micros = static_cast<int>(us % 1000000);
}

DateTime with_offset(const DateTime& host_time) {
    const std::int64_t offset = machine().clock_offset_us;
    return offset == 0 ? host_time : civil_time(civil_micros(host_time) + offset);
}

DateTime host_now() {
    TimeAndInput& h = host();
    return h.clock_at(h.now_us());
}

// The clock changed by `change` from now on, from one reading of the
// host's; the midnight flag starts afresh.
template <class Change>
void set_clock(Change change) {
    Machine& m = machine();
    const DateTime at = host_now();
    DateTime t = with_offset(at);
    change(t);
    m.clock_offset_us = civil_micros(t) - civil_micros(at);
    m.last_tick_ymd = -1;
}

}  // namespace

DateTime clock_now() {
    return with_offset(host_now());
}

std::uint32_t bios_ticks(bool* midnight) {
    const DateTime t = clock_now();
    Machine& m = machine();
    const int key = ymd_key(t);
    *midnight = m.last_tick_ymd != -1 && m.last_tick_ymd != key;
    m.last_tick_ymd = key;
    return static_cast<std::uint32_t>(micros_since_midnight(t) * kTicksPerDay / kMicrosPerDay);
}

void bios_time(Regs& r) {
    if (r.ah == 0x01) {
        // CX:DX ticks since midnight, today.
        const std::int64_t ticks = static_cast<std::int64_t>(r.cx()) << 16 | r.dx();
        if (ticks >= kTicksPerDay) return;
        set_clock([&](DateTime& t) { set_time_of_day(t, tick_start(ticks)); });
        return;
    }
    if (r.ah != 0) return;
    bool midnight = false;
    const std::uint32_t ticks = bios_ticks(&midnight);
    r.set_cx(static_cast<std::uint16_t>(ticks >> 16));
    r.set_dx(static_cast<std::uint16_t>(ticks & 0xFFFF));
    r.al = midnight ? 1 : 0;
}

void dos_get_date(Regs& r) {
    const DateTime t = clock_now();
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
    const DateTime t = clock_now();
    const std::int64_t ticks = micros_since_midnight(t) * kTicksPerDay / kMicrosPerDay;
    std::int64_t cs = ticks * 8640000 / kTicksPerDay;
    r.dl = static_cast<std::uint8_t>(cs % 100);
    cs /= 100;
    r.dh = static_cast<std::uint8_t>(cs % 60);
    cs /= 60;
    r.cl = static_cast<std::uint8_t>(cs % 60);
    r.ch = static_cast<std::uint8_t>(cs / 60);
}

// 2Bh: CX year (1980 to 2099), DH month, DL day; AL FFh for a date that
// does not exist, and nothing changes.
void dos_set_date(Regs& r) {
    using namespace std::chrono;
    const year_month_day ymd{year{r.cx()}, month{r.dh}, day{r.dl}};
    if (r.cx() < 1980 || r.cx() > 2099 || !ymd.ok()) {
        r.al = 0xFF;
        return;
    }
    set_clock([&](DateTime& t) { t.year = r.cx(), t.month = r.dh, t.day = r.dl; });
    r.al = 0;
}

// 2Dh: CH hour, CL minute, DH second, DL hundredths; AL FFh when out of range.
void dos_set_time(Regs& r) {
    if (r.ch > 23 || r.cl > 59 || r.dh > 59 || r.dl > 99) {
        r.al = 0xFF;
        return;
    }
    set_clock([&](DateTime& t) {
        set_time_of_day(
            t, dos_time_of_day(((r.ch * 60LL + r.cl) * 60 + r.dh) * 1000000 + r.dl * 10000));
    });
    r.al = 0;
}

}  // namespace pc
