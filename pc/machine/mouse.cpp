// The mouse driver (int 33h) as text-mode programs used it: reset, the
// pointer shown and hidden, position and buttons, press and release
// counts, ranges and the text pointer's masks. The host's events are taken
// in order whenever the program asks, so no press between two calls is lost.
#include <algorithm>

#include "pc/machine/machine.h"

namespace pc {
namespace {

constexpr int kButtons = 3;

void clamp(Machine::Mouse& m) {
    m.x = std::clamp(m.x, m.x_min, m.x_max);
    m.y = std::clamp(m.y, m.y_min, m.y_max);
}

void range(int& low, int& high, int a, int b) {
    low = std::clamp(std::min(a, b), 0, 639);
    high = std::clamp(std::max(a, b), 0, 639);
}

std::uint16_t word(int v) {
    return static_cast<std::uint16_t>(v & 0xFFFF);
}

}  // namespace

void mouse_poll() {
    Machine::Mouse& m = machine().mouse;
    MouseEvent e;
    while (host().mouse_event(e)) {
        m.x = e.x, m.y = e.y;
        clamp(m);
        for (int b = 0; b < kButtons; ++b) {
            const bool was = (m.buttons >> b) & 1, now = (e.buttons >> b) & 1;
            if (now && !was) ++m.presses[b], m.press_x[b] = m.x, m.press_y[b] = m.y;
            if (!now && was) ++m.releases[b], m.release_x[b] = m.x, m.release_y[b] = m.y;
        }
        m.buttons = e.buttons & 7;
        m.wheel += e.wheel;
    }
}

void bios_mouse(Regs& r) {
    Machine::Mouse& m = machine().mouse;
    const int button = std::clamp(static_cast<int>(r.bx()), 0, kButtons - 1);
    switch (r.ax()) {
        case 0x00: {
            mouse_poll();  // what happened before the reset is forgotten
            const int buttons = m.buttons;
            m = Machine::Mouse{};
            m.x = 320, m.y = 96;  // the middle of the screen, on a cell
            m.buttons = buttons;
            const bool present = host().has_mouse();
            r.set_ax(present ? 0xFFFF : 0);
            r.set_bx(present ? kButtons : 0);
            break;
        }
        case 0x01:
            if (m.hidden > 0) --m.hidden;
            break;
        case 0x02:
            ++m.hidden;
            break;
        case 0x03:
            mouse_poll();
            // BH: the wheel's turn since the last call, as wheel drivers give it.
            r.set_bx(static_cast<std::uint16_t>(m.buttons | (m.wheel & 0xFF) << 8));
            m.wheel = 0;
            r.set_cx(word(m.x));
            r.set_dx(word(m.y));
            break;
        case 0x04:
            mouse_poll();
            m.x = static_cast<std::int16_t>(r.cx()), m.y = static_cast<std::int16_t>(r.dx());
            clamp(m);
            break;
        case 0x05:
        case 0x06: {
            mouse_poll();
            const bool press = r.ax() == 0x05;
            int* count = press ? m.presses : m.releases;
            r.set_ax(word(m.buttons));
            r.set_bx(word(count[button]));
            r.set_cx(word(press ? m.press_x[button] : m.release_x[button]));
            r.set_dx(word(press ? m.press_y[button] : m.release_y[button]));
            count[button] = 0;
            break;
        }
        case 0x07:
            range(m.x_min, m.x_max, static_cast<std::int16_t>(r.cx()),
                  static_cast<std::int16_t>(r.dx()));
            clamp(m);
            break;
        case 0x08:
            range(m.y_min, m.y_max, static_cast<std::int16_t>(r.cx()),
                  static_cast<std::int16_t>(r.dx()));
            m.y_max = std::min(m.y_max, 199);
            clamp(m);
            break;
        case 0x0A:
            if (r.bx() == 0) m.screen_mask = r.cx(), m.cursor_mask = r.dx();
            break;
        default:
            break;
    }
}

}  // namespace pc
