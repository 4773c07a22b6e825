// Reading one key whole, and the highlight-bar loop that the pick list and
// the menus share.
#pragma once
#include <cstdint>

#include "zenfold/pc/console.h"
#include "zenfold/pc/keys.h"
#include "zenfold/pc/services.h"

namespace zf::internal {

struct Key {
    int code;       // the character code, or an extended key's scan code
    bool extended;  // whether it came as 0 and then the scan code
};

// One key through console input; an extended key is read with its scan
// code, which left behind would reach the next reader as an ordinary key.
inline Key read_key() {
    const int code = pc::getch();
    if (code != pc::key::kExtended) return {code, false};
    return {pc::getch(), true};
}

// How a key moves a highlight bar: -1 up (Up, Backspace), +1 down (Down,
// Space), 0 not at all. Only the code is compared for an extended key, so
// one whose scan code is 8 or 32 (Alt-D) moves the bar as Backspace or
// Space does; a typed 'H' or 'P' shares Up's and Down's codes but is a
// letter, and does not move it.
inline int bar_step(Key k) {
    if (k.code == pc::key::kBackspace || (k.extended && k.code == pc::scan::kUp)) return -1;
    if (k.code == pc::key::kSpace || (k.extended && k.code == pc::scan::kDown)) return 1;
    return 0;
}

// The entry `step` (-1 or +1) away from `at` in a list of `count`,
// wrapping at both ends.
inline int wrap_step(int at, int step, int count) {
    return (at + step + count) % count;
}

// What the mouse did since the driver last told: the left button pressed
// (on the last press's cell), and the wheel's turn.
struct Pointer {
    bool pressed;
    int row, col;
    int wheel;  // positive towards the user
};
inline Pointer read_pointer() {
    pc::Regs r;
    // The other buttons' presses are taken too, and mean nothing here.
    for (int button = 2; button >= 0; --button) {
        r = pc::Regs{};
        r.set_ax(0x05);
        r.set_bx(static_cast<std::uint16_t>(button));
        pc::int86(0x33, r);
    }
    Pointer p{r.bx() != 0, r.dx() / 8, r.cx() / 8, 0};
    r = pc::Regs{};
    r.set_ax(0x03);
    pc::int86(0x33, r);
    p.wheel = static_cast<std::int8_t>(r.bh);
    return p;
}

// The highlight bar's loop: reads keys until Enter (true) or Esc (false).
// idle() runs before each key; a bar key calls move(step); any other key
// goes to other(key), which returns true to take it as the choice and end
// the loop, or refuses it (a beep, the bell) and returns false. The
// mouse's wheel moves the bar a step a notch, and a left press goes to
// click(row, col), which returns true when it chose an entry there.
template <typename Idle, typename Move, typename Other, typename Click>
bool run_bar(Idle idle, Move move, Other other, Click click) {
    for (;;) {
        idle();
        if (pc::mouse_waiting() || !pc::wait_input()) {
            const Pointer p = read_pointer();
            for (int n = p.wheel; n != 0; n -= n > 0 ? 1 : -1) move(n > 0 ? 1 : -1);
            if (p.pressed && click(p.row, p.col)) return true;
            continue;
        }
        const Key k = read_key();
        if (!k.extended && k.code == pc::key::kEsc) return false;
        if (!k.extended && k.code == pc::key::kEnter) return true;
        if (const int step = bar_step(k))
            move(step);
        else if (other(k))
            return true;
    }
}

}  // namespace zf::internal
