// I/O ports: the colour adapter's status and mode registers, timer channel
// 2 and the speaker gate.
#include "pc/machine/machine.h"

namespace pc {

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
            break;
    }
}

}  // namespace pc
