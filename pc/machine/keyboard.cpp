// The keyboard BIOS (int 16h) and the C library's console input over the
// host. Console input reads the host's key bytes straight through, so a
// program that never calls int 16h asks the host exactly as it always did;
// keystrokes int 16h looked at wait in the BIOS buffer and are read first.
#include "pc/machine/key_table.h"
#include "pc/machine/machine.h"

namespace pc {
namespace {

constexpr int kHead = 0x1A, kTail = 0x1C, kFirst = 0x1E, kEnd = 0x3E;
constexpr int kFlags = 0x17, kFlags2 = 0x18, kFlags3 = 0x96;
constexpr std::uint8_t kInsertOn = 0x80;

std::uint16_t peek16(int at) {
    const auto& b = machine().bda;
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}
void poke16(int at, std::uint16_t v) {
    auto& b = machine().bda;
    b[at] = static_cast<std::uint8_t>(v & 0xFF);
    b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}
// A program may have set the pointers itself; one outside the buffer
// counts as its start.
int pointer(int at) {
    const int p = peek16(at);
    return p >= kFirst && p < kEnd && (p - kFirst) % 2 == 0 ? p : kFirst;
}
int advance(int p) {
    return p + 2 >= kEnd ? kFirst : p + 2;
}
bool buffer_empty() {
    return pointer(kHead) == pointer(kTail);
}
// A full buffer drops the keystroke, as the BIOS does (it beeps).
bool buffer_put(std::uint16_t w) {
    const int tail = pointer(kTail), next = advance(tail);
    if (next == pointer(kHead)) return false;
    poke16(tail, w);
    poke16(kTail, static_cast<std::uint16_t>(next));
    return true;
}
std::uint16_t buffer_front() {
    return peek16(pointer(kHead));
}
std::uint16_t buffer_take() {
    const int head = pointer(kHead);
    poke16(kHead, static_cast<std::uint16_t>(advance(head)));
    return peek16(head);
}

// One key from the host as a keystroke, its bytes read whole.
std::uint16_t host_keystroke() {
    Host& h = host();
    const int first = h.read_key();
    const int second = first == 0 ? h.read_key() : 0;
    const std::uint16_t told = h.key_word();
    const std::vector<int> bytes = console_bytes(told);
    std::uint16_t w;
    if (told && bytes[0] == first && (first != 0 || bytes[1] == second))
        w = told;
    else if (const KeyRow* r = row_for_bytes(first, second))
        w = r->bios;
    else
        w = static_cast<std::uint16_t>(first == 0 ? second << 8 : first);
    // The Insert key toggles the insert state as the BIOS sees it pressed.
    if (w == 0x52E0 || w == 0x5200) machine().bda[kFlags] ^= kInsertOn;
    return w;
}

// Function 00h and 01h give keystrokes the older keyboard knew; the others
// are taken from the buffer and skipped.
bool front_compatible() {
    while (!buffer_empty()) {
        if (compatible_word(buffer_front()) >= 0) return true;
        buffer_take();
    }
    return false;
}

// While the program has a timer or break handler set, waiting for a key
// is looking for one as time passes, so that the handlers run; a handler
// may itself have moved the key into the buffer (INT 16h 01h, a look at
// the BIOS data area), where it is then read.
void wait_passing_time() {
    const Machine& m = machine();
    while (handlers_waiting()) {
        if (m.pending_scan >= 0 || !buffer_empty()) return;
        pass_time();
        if (m.pending_scan >= 0 || !buffer_empty()) return;
        if (host().key_waiting()) return;
    }
}

// A keystroke from the host into the buffer when none waits there.
void fill_buffer() {
    if (!buffer_empty()) return;
    wait_passing_time();
    if (buffer_empty()) buffer_put(host_keystroke());
}

void set_ax(Regs& r, int w) {
    r.set_ax(static_cast<std::uint16_t>(w));
}

}  // namespace

void keyboard_reset(Machine& m) {
    m.pending_scan = -1;
    m.bda[kHead] = m.bda[kTail] = kFirst;
    m.bda[0x80] = kFirst;  // the buffer's start and end, for programs that look
    m.bda[0x82] = kEnd;
}

void keyboard_flags() {
    Machine& m = machine();
    const std::uint16_t s = host().shift_state();
    const int held = s >> 8;
    m.bda[kFlags] = static_cast<std::uint8_t>((s & 0x7F) | (m.bda[kFlags] & kInsertOn));
    // 18h: left Ctrl and Alt, Sys Req, and the locks held down; 96h bits 2
    // and 3: right Ctrl and Alt.
    m.bda[kFlags2] =
        static_cast<std::uint8_t>((held & 0x03) | (held & 0x80 ? 0x04 : 0) | (held & 0x70));
    m.bda[kFlags3] = static_cast<std::uint8_t>((m.bda[kFlags3] & ~0x0C) | (held & 0x0C));
}

void bios_keyboard(Regs& r) {
    Machine& m = machine();
    switch (r.ah) {
        case 0x00:
            do fill_buffer();
            while (!front_compatible());
            set_ax(r, compatible_word(buffer_take()));
            break;
        case 0x10:
            fill_buffer();
            set_ax(r, buffer_take());
            break;
        case 0x01:
        case 0x11: {
            const bool all = r.ah == 0x11;
            for (;;) {
                if (all ? !buffer_empty() : front_compatible()) break;
                pass_time();
                if (!host().key_waiting()) {
                    r.zero = true;
                    return;
                }
                buffer_put(host_keystroke());
            }
            r.zero = false;
            set_ax(r, all ? buffer_front() : compatible_word(buffer_front()));
            break;
        }
        case 0x02:
            keyboard_flags();
            r.al = m.bda[kFlags];
            break;
        case 0x12:
            keyboard_flags();
            r.al = m.bda[kFlags];
            r.ah = static_cast<std::uint8_t>((m.bda[kFlags2] & 0x73) | (m.bda[kFlags3] & 0x0C) |
                                             (m.bda[kFlags2] & 0x04 ? 0x80 : 0));
            break;
        case 0x05:  // a keystroke put in the buffer as if typed
            r.al = buffer_put(r.cx()) ? 0 : 1;
            break;
        default:
            break;
    }
}

int getch() {
    Machine& m = machine();
    ensure_host();
    wait_passing_time();
    if (m.pending_scan >= 0) {
        const int s = m.pending_scan;
        m.pending_scan = -1;
        return s;
    }
    if (buffer_empty()) {
        // Straight from the host, Insert toggles the insert state as well.
        const int b = host().read_key();
        if (m.host_second && b == 0x52) m.bda[kFlags] ^= kInsertOn;
        m.host_second = b == 0 && !m.host_second;
        return b;
    }
    const std::vector<int> bytes = console_bytes(buffer_take());
    if (bytes.size() == 2) m.pending_scan = bytes[1];
    return bytes[0];
}

int kbhit() {
    ensure_host();
    if (machine().pending_scan >= 0 || !buffer_empty()) return 1;
    pass_time();
    return host().key_waiting() ? 1 : 0;
}

int shift_state() {
    ensure_host();
    Regs r;
    r.ah = 0x12;
    bios_keyboard(r);
    return r.ax();
}

bool wait_input() {
    ensure_host();
    if (machine().pending_scan >= 0 || !buffer_empty()) return true;
    // A host without a mouse returns at once, and getch passes the time.
    while (handlers_waiting() && host().has_mouse()) {
        pass_time();
        if (machine().pending_scan >= 0 || !buffer_empty() || host().key_waiting()) return true;
        if (mouse_waiting()) return false;
    }
    return host().wait_key_or_mouse();
}

bool mouse_waiting() {
    ensure_host();
    mouse_poll();
    const Machine::Mouse& m = machine().mouse;
    return m.wheel != 0 || m.presses[0] || m.presses[1] || m.presses[2];
}

void stdout_putc(int ch) {
    Devices& h = host();
    const auto byte = static_cast<std::uint8_t>(ch);
    if (h.stdout_is_console())
        dos_console_out(byte);
    else
        h.stdout_byte(byte);
}

}  // namespace pc
