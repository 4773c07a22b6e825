// The interrupt vectors a program sets, and where the machine calls them:
// the timer tick (1Ch) and Ctrl-Break (1Bh, 23h) from where program time
// passes, and Ctrl-C read by DOS console input (23h). Nothing interrupts
// the program's own code: a handler runs only inside a call that looks at
// or waits for the keyboard, one at a time, never inside another.
#include <algorithm>

#include "pc/machine/fast/interrupt_gate.h"
#include "pc/machine/machine.h"

namespace pc {

detail::InterruptGate detail::interrupt_gate = nullptr;
volatile std::sig_atomic_t detail::break_pressed = 0;

namespace {

constexpr std::uint16_t kRomSegment = 0xF000, kRomOffset = 0xFF00;
constexpr int kTimer = 0x1C, kBiosBreak = 0x1B, kDosBreak = 0x23;
// Ticks a late look catches up with at most (ten seconds of them), so
// that a program that did not look for a long time is not stuck calling.
constexpr std::int64_t kMostTicks = 182;

bool g_in_handler = false;

void put16(std::uint8_t* p, unsigned v) {
    p[0] = v & 0xFF;
    p[1] = (v >> 8) & 0xFF;
}

// The timer's tick (1193182 Hz / 65536) at program time `us`.
std::int64_t timer_tick(std::int64_t us) {
    return us / 1000000 * 1193182 / 65536 + us % 1000000 * 1193182 / 65536 / 1000000;
}

bool can_call(int number) {
    return detail::interrupt_gate && !g_in_handler && machine().vectors[number];
}

void call_handler(int number) {
    g_in_handler = true;
    struct Done {
        ~Done() { g_in_handler = false; }
    } done;
    detail::interrupt_gate(machine().vectors[number], number);
}

void own_entry(int number) {
    std::uint8_t* e = low_memory(0, static_cast<std::uint16_t>(number * 4));
    put16(e, kRomOffset + number);
    put16(e + 2, kRomSegment);
}

}  // namespace

void vector_table_reset() {
    g_in_handler = false;
    detail::break_pressed = 0;
    for (int n = 0; n < 256; ++n) own_entry(n);
}

void dos_set_vector(Regs& r) {
    Machine& m = machine();
    const auto* p = static_cast<const std::uint8_t*>(r.far);
    const std::uint8_t* rom = low_memory(kRomSegment, kRomOffset);
    const bool own = !p || (p >= rom && p < rom + 256);
    m.vectors[r.al] = own ? nullptr : r.far;
    if (own) own_entry(r.al);
    // The timer handler's ticks count from now.
    if (r.al == kTimer) m.last_timer_tick = own ? -1 : timer_tick(host().now_us());
}

void dos_get_vector(Regs& r) {
    r.far = machine().vectors[r.al];
    const std::uint8_t* e = low_memory(0, static_cast<std::uint16_t>(r.al * 4));
    r.bl = e[0], r.bh = e[1];
}

bool handlers_waiting() {
    const Machine& m = machine();
    return detail::interrupt_gate && !g_in_handler && detail::fast_ports.interrupts &&
           (m.vectors[kTimer] || m.vectors[kBiosBreak] || m.vectors[kDosBreak]);
}

void dos_break_flag(Regs& r) {
    if (r.al == 0x00) {
        r.dl = machine().break_check ? 1 : 0;
    } else if (r.al == 0x01) {
        machine().break_check = r.dl != 0;
    } else {
        r.al = 0xFF;
    }
}

void pass_time() {
    if (!handlers_waiting()) return;
    Machine& m = machine();
    if (detail::break_pressed) {
        detail::break_pressed = 0;
        // The BIOS calls 1Bh; DOS's own 1Bh handler leads to its 23h.
        if (can_call(kBiosBreak))
            call_handler(kBiosBreak);
        else if (can_call(kDosBreak))
            call_handler(kDosBreak);
    }
    if (!can_call(kTimer)) return;
    const std::int64_t now = timer_tick(host().now_us());
    if (m.last_timer_tick < 0 || now < m.last_timer_tick) m.last_timer_tick = now;
    std::int64_t due = std::min(now - m.last_timer_tick, kMostTicks);
    m.last_timer_tick = now;
    while (due-- > 0 && can_call(kTimer)) call_handler(kTimer);
}

bool dos_break_handler() {
    if (!can_call(kDosBreak)) return false;
    call_handler(kDosBreak);
    return true;
}

int dos_console_key() {
    Machine& m = machine();
    for (;;) {
        const bool scan = m.console_lead;
        const int ch = getch();
        m.console_lead = !scan && ch == 0;
        if (scan || ch != 3 || !can_call(kDosBreak)) return ch;
        // DOS shows ^C, calls the handler, and reads again when it returns.
        for (std::uint8_t c : {'^', 'C', '\r', '\n'}) console_out(c);
        call_handler(kDosBreak);
    }
}

}  // namespace pc
