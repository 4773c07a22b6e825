// Conventional memory below the video segments, and the video and clock
// state of the BIOS data area (the machine's, where the keyboard BIOS keeps
// its flags and buffer) kept in step with the machine. A program reads and
// writes the area through its own pointers between calls, so each sync
// first takes what the program changed since the last one (compared with
// what was last written there), then writes the machine's state.
#include <algorithm>
#include <cstring>
#include <vector>

#include "pc/machine/machine.h"

namespace pc {

void bios_time(Regs& r);

namespace {

constexpr std::uint32_t kBda = 0x400;
constexpr int kCursor = 0x50, kCursorType = 0x60, kTicks = 0x6C;

// 1 MiB and the 64 KiB the A20 wrap would reach; zero-filled at start.
std::vector<std::uint8_t>& memory() {
    static std::vector<std::uint8_t> m(0x110000);
    return m;
}

struct Pushed {
    std::uint8_t row = 0, col = 0, start = 0, end = 0;
    std::uint32_t ticks = 0;
    bool have_ticks = false;
};
Pushed g_pushed;

std::uint8_t* bda() {
    return machine().bda.data();
}
void put16(std::uint8_t* p, unsigned v) {
    p[0] = v & 0xFF;
    p[1] = (v >> 8) & 0xFF;
}
std::uint32_t get32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0] | p[1] << 8 | p[2] << 16) |
           static_cast<std::uint32_t>(p[3]) << 24;
}

// The keys the host holds go into the BIOS buffer, as the keyboard's
// interrupt would have put them, so that head and tail differ while one
// waits and a program that empties the buffer throws them all away: all
// are taken (from the buffer, then the host) and put back in order. With
// none new from the host the buffer stays where it is.
void pull_waiting_key() {
    if (!host().key_waiting()) return;
    constexpr std::size_t kSlots = 15;  // the buffer's 16 words less one
    std::uint16_t words[kSlots];
    std::size_t n = 0;
    while (n < kSlots) {
        Regs look;
        look.ah = 0x11;
        bios_keyboard(look);
        if (look.zero) break;
        Regs take;
        take.ah = 0x10;
        bios_keyboard(take);
        words[n++] = take.ax();
    }
    for (std::size_t i = 0; i < n; ++i) {
        Regs put;
        put.ah = 0x05;
        put.set_cx(words[i]);
        bios_keyboard(put);
    }
}

void take_program_changes() {
    std::uint8_t* b = bda();
    detail::FastVideo& v = video_cursor();
    if (b[kCursor] != g_pushed.col || b[kCursor + 1] != g_pushed.row)
        v.col = b[kCursor], v.row = b[kCursor + 1];
    if (b[kCursorType] != g_pushed.end || b[kCursorType + 1] != g_pushed.start)
        v.end = b[kCursorType], v.start = b[kCursorType + 1];
    // A tick count the program wrote sets the time of day, as the BIOS
    // counts on from it.
    if (g_pushed.have_ticks && get32(b + kTicks) != g_pushed.ticks) {
        Regs r;
        r.ah = 0x01;
        r.set_cx(static_cast<std::uint16_t>(get32(b + kTicks) >> 16));
        r.set_dx(static_cast<std::uint16_t>(get32(b + kTicks) & 0xFFFF));
        bios_time(r);
        g_pushed.have_ticks = false;
    }
}

void write_machine_state(bool full) {
    Machine& m = machine();
    std::uint8_t* b = bda();
    const detail::FastVideo& v = video_cursor();
    const bool mono = m.mode == 7;
    // Equipment: one printer (bits 14 and 15) and the display (4 and 5).
    put16(b + 0x10, mono ? 0x4030 : 0x4020);
    put16(b + 0x13, 640);  // KiB of conventional memory
    b[0x49] = static_cast<std::uint8_t>(m.mode);
    put16(b + 0x4A, kScreenColumns);
    put16(b + 0x4C, 4096);
    put16(b + 0x4E, 0);
    b[kCursor] = static_cast<std::uint8_t>(v.col);
    b[kCursor + 1] = static_cast<std::uint8_t>(v.row);
    b[kCursorType] = static_cast<std::uint8_t>(v.end);
    b[kCursorType + 1] = static_cast<std::uint8_t>(v.start);
    b[0x62] = 0;
    put16(b + 0x63, mono ? 0x3B4 : 0x3D4);
    b[0x65] = m.mode_ctl;
    b[0x84] = kScreenRows - 1;
    put16(b + 0x85, mono ? 14 : 16);
    g_pushed.col = b[kCursor], g_pushed.row = b[kCursor + 1];
    g_pushed.end = b[kCursorType], g_pushed.start = b[kCursorType + 1];
    if (!full) return;
    bool midnight = false;
    const std::uint32_t ticks = bios_ticks(&midnight);
    put16(b + kTicks, ticks & 0xFFFF);
    put16(b + kTicks + 2, ticks >> 16);
    g_pushed.ticks = ticks, g_pushed.have_ticks = true;
    if (midnight) b[0x70] = 1;
    pull_waiting_key();
}

}  // namespace

void bios_data_sync(bool full) {
    ensure_host();
    take_program_changes();
    write_machine_state(full);
}

void bios_data_keys(bool waiting) {
    if (host_installed() && waiting) pull_waiting_key();
}

void bios_data_reset() {
    std::fill(memory().begin(), memory().end(), 0);
    g_pushed = Pushed{};
}

std::uint8_t* low_memory(std::uint16_t segment, std::uint16_t offset) {
    const std::uint32_t linear = static_cast<std::uint32_t>(segment) * 16 + offset;
    if (linear >= kBda && linear < kBda + 0x100) {
        keyboard_flags();
        bios_data_sync(true);
        return bda() + (linear - kBda);
    }
    return memory().data() + linear;
}

bool low_memory_address(const void* p, std::uint16_t* segment, std::uint16_t* offset) {
    const auto* b = static_cast<const std::uint8_t*>(p);
    const std::uint8_t* area = bda();
    if (b >= area && b < area + machine().bda.size()) {
        *segment = 0x40, *offset = static_cast<std::uint16_t>(b - area);
        return true;
    }
    const std::uint8_t* base = memory().data();
    if (b < base || b >= base + memory().size()) return false;
    const auto linear = static_cast<std::uint32_t>(b - base);
    if (linear >= kBda && linear < kBda + 0x100) {
        *segment = 0x40, *offset = static_cast<std::uint16_t>(linear - kBda);
    } else {
        *segment = static_cast<std::uint16_t>(std::min<std::uint32_t>(linear >> 4, 0xFFFF));
        *offset = static_cast<std::uint16_t>(linear - *segment * 16u);
    }
    return true;
}

}  // namespace pc
