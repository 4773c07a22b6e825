// I/O ports: the colour adapter's status and mode registers, the CRT
// controller's cursor registers, timer channel 2 and the speaker gate.
#include "pc/machine/machine.h"
#include "zenfold/pc/text_screen.h"

namespace pc {
namespace {

// 0Ah and 0Bh: the cursor's first and last scan lines (0Ah bit 5 hides
// it); 0Eh and 0Fh: its place, row * 80 + column, high byte first. They are
// the cursor the BIOS keeps, as programs that set it directly expect.
constexpr std::uint8_t kCursorStart = 0x0A, kCursorEnd = 0x0B, kPlaceHigh = 0x0E, kPlaceLow = 0x0F;

bool crtc_port(std::uint16_t port, std::uint16_t colour, std::uint16_t mono) {
    return port == (machine().mode == 7 ? mono : colour);
}

unsigned cursor_place() {
    const detail::FastVideo& v = video_cursor();
    return static_cast<unsigned>(v.row * kScreenColumns + v.col);
}

std::uint8_t crtc_read(std::uint8_t index) {
    const detail::FastVideo& v = video_cursor();
    switch (index) {
        case kCursorStart:
            return static_cast<std::uint8_t>(v.start);
        case kCursorEnd:
            return static_cast<std::uint8_t>(v.end);
        case kPlaceHigh:
            return static_cast<std::uint8_t>(cursor_place() >> 8);
        case kPlaceLow:
            return static_cast<std::uint8_t>(cursor_place() & 0xFF);
        default:
            return machine().crtc[index];
    }
}

void crtc_write(std::uint8_t index, std::uint8_t value) {
    detail::FastVideo& v = video_cursor();
    unsigned place = cursor_place();
    switch (index) {
        case kCursorStart:
            v.start = value & 0x3F;
            return;
        case kCursorEnd:
            v.end = value & 0x1F;
            return;
        case kPlaceHigh:
            place = (place & 0x00FF) | (value & 0x3F) << 8;
            break;
        case kPlaceLow:
            place = (place & 0xFF00) | value;
            break;
        default:
            machine().crtc[index] = value;
            return;
    }
    v.row = static_cast<int>(place / kScreenColumns);
    v.col = static_cast<int>(place % kScreenColumns);
}

}  // namespace

void speaker_update() {
    Machine& m = machine();
    audio::SpeakerEvent e;
    e.divisor = m.divisor;
    e.bits = m.port61 & (audio::kGateBit | audio::kDataBit);
    if (e.divisor == m.speaker_last.divisor && e.bits == m.speaker_last.bits) return;
    Host& h = host();
    e.us = h.now_us();
    m.speaker_last = e;
    h.speaker_event(e);
}

namespace detail {
FastPorts fast_ports;
}  // namespace detail

std::uint8_t inp(std::uint16_t port) {
    return fast::inp(port);
}

void disable() {
    fast::disable();
}

void enable() {
    fast::enable();
}

namespace detail {

std::uint8_t inp_other(std::uint16_t port) {
    ensure_host();
    Machine& m = machine();
    switch (port) {
        case 0x61:
            return m.port61;
        case 0x42:
            return static_cast<std::uint8_t>(m.divisor & 0xFF);
        default:
            if (crtc_port(port, 0x3D4, 0x3B4)) return m.crtc_index;
            if (crtc_port(port, 0x3D5, 0x3B5)) return crtc_read(m.crtc_index);
            return 0xFF;
    }
}
}  // namespace detail

void outp(std::uint16_t port, std::uint8_t value) {
    ensure_host();
    Machine& m = machine();
    switch (port) {
        case 0x3D8:
            m.mode_ctl = value;
            break;
        case 0x43:
            m.pit_ctl = value;
            m.pit_low_next = true;
            break;
        case 0x42:
            // Channel 2 loads low byte then high byte (control B6h).
            if ((m.pit_ctl & 0xC0) != 0x80) break;
            if (m.pit_low_next) {
                m.pit_latch = value;
                m.pit_low_next = false;
            } else {
                m.divisor = static_cast<std::uint16_t>(m.pit_latch | value << 8);
                m.pit_low_next = true;
                speaker_update();
            }
            break;
        case 0x61:
            m.port61 = value;
            speaker_update();
            break;
        default:
            if (crtc_port(port, 0x3D4, 0x3B4)) m.crtc_index = value & 0x1F;
            if (crtc_port(port, 0x3D5, 0x3B5)) crtc_write(m.crtc_index, value);
            break;
    }
}

}  // namespace pc
