// The keyboard side of the session: curses keys as key-decoder events, and
// the queue of PC key bytes the host reads from.
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>

#include "pc/terminal/session.h"
#include "pc/terminal/signals.h"

namespace pc::term {

namespace {

// curses reads a terminal that has gone as no key, at once and for ever.
bool input_gone(FILE* in) {
    // The zero timeout only samples the state. A null stream gives -1 and counts as gone.
    pollfd p{in ? fileno(in) : -1, POLLIN, 0};
    return p.fd < 0 || (poll(&p, 1, 0) > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL)));
}

// The keys next() names; curses leaves every other one it knows (the
// modified keys, F11 and up) to the decoder as the bytes the terminal sent.
bool named_here(int code) {
    switch (code) {
        case KEY_UP:
        case KEY_DOWN:
        case KEY_LEFT:
        case KEY_RIGHT:
        case KEY_HOME:
        case KEY_A1:
        case KEY_END:
        case KEY_C1:
        case KEY_PPAGE:
        case KEY_A3:
        case KEY_NPAGE:
        case KEY_C3:
        case KEY_IC:
        case KEY_DC:
        case KEY_BACKSPACE:
        case KEY_BTAB:
        case KEY_RESIZE:
            return true;
        default:
            return code >= KEY_F(1) && code <= KEY_F(10);
    }
}

// modifyOtherKeys at its first level (only the keys with no other code of
// their own, so Ctrl-C stays the interrupt), and the kitty protocol's query.
// The mouse: presses, releases, motion with a button down, in SGR's form.
constexpr char kModesOn[] = "\x1b[>4;1m\x1b[?u\x1b[?1000h\x1b[?1002h\x1b[?1006h";
// The same without the query, once the terminal has answered it or not.
constexpr char kModesBack[] = "\x1b[>4;1m\x1b[?1000h\x1b[?1002h\x1b[?1006h";
constexpr char kModifyOtherKeysOff[] = "\x1b[?1006l\x1b[?1002l\x1b[?1000l\x1b[>4m";
// The kitty protocol's flags: the keys told apart, their releases (for the
// shift state), the shifted key, and every key as a sequence.
constexpr char kKittyOn[] = "\x1b[>15u";
constexpr char kKittyOff[] = "\x1b[<u";

}  // namespace

void Terminal::Impl::send(const std::string& bytes) {
    std::fflush(out);
    if (write(out_fd, bytes.data(), bytes.size()) < 0) {
        // A terminal that takes no bytes shows nothing either; the next
        // frame finds it out.
    }
}

void Terminal::Impl::start_key_modes() {
    for (int code = KEY_MIN; code < KEY_MAX + 2000; ++code)
        if (!named_here(code)) keyok(code, FALSE);
    send(kModesOn);
}

void Terminal::Impl::resume_key_modes() {
    send(std::string(kModesBack) + (kitty ? kKittyOn : ""));
}

std::string Terminal::Impl::key_modes_off() const {
    return std::string(kitty ? kKittyOff : "") + kModifyOtherKeysOff;
}

// The decoder's event source: a negative timeout waits without limit, 0 only looks.
bool Terminal::Impl::next(Event& e, int timeout_ms) {
    wtimeout(stdscr, timeout_ms);
    wint_t wc = 0;
    const int r = wget_wch(stdscr, &wc);
    if (r == ERR) {
        // Checked only when no key came, so input still waiting is read first. Once set, the flag
        // is not cleared here.
        if (!hung_up) hung_up = input_gone(in);
        return false;
    }
    // Clears what the caller's last event left, so a named key carries no old character.
    e = Event{};
    if (r == OK) {
        e.ch = static_cast<char32_t>(wc);
        return true;
    }
    switch (wc) {
        case KEY_UP:
            e.named = Named::up;
            break;
        case KEY_DOWN:
            e.named = Named::down;
            break;
        case KEY_LEFT:
            e.named = Named::left;
            break;
        case KEY_RIGHT:
            e.named = Named::right;
            break;
        // The keypad's corner keys (A1, C1, A3, C3) count as Home, End, Page Up and Page Down.
        case KEY_HOME:
        case KEY_A1:
            e.named = Named::home;
            break;
        case KEY_END:
        case KEY_C1:
            e.named = Named::end;
            break;
        case KEY_PPAGE:
        case KEY_A3:
            e.named = Named::page_up;
            break;
        case KEY_NPAGE:
        case KEY_C3:
            e.named = Named::page_down;
            break;
        case KEY_IC:
            e.named = Named::insert;
            break;
        case KEY_DC:
            e.named = Named::del;
            break;
        case KEY_ENTER:
            e.named = Named::enter;
            break;
        case KEY_BACKSPACE:
            e.named = Named::backspace;
            break;
        case KEY_BTAB:
            e.named = Named::shift_tab;
            break;
        case KEY_RESIZE:
            e.named = Named::resize;
            break;
        default:
            // Relies on f1 to f10 being consecutive in Named: KEY_F(3) gives f1 + 2, which is f3.
            // Higher function keys become unknown, which the decoder drops.
            if (wc >= KEY_F(1) && wc <= KEY_F(10))
                e.named = static_cast<Named>(static_cast<int>(Named::f1) + (wc - KEY_F(1)));
            else
                e.named = Named::unknown;
    }
    return true;
}

void Terminal::Impl::pump(int timeout_ms, std::deque<int>& out) {
    if (decoder.pump(*this, timeout_ms, out)) on_resize();
    if (decoder.kitty_answered() && !kitty) {
        kitty = true;
        send(kKittyOn);
        prepend_restore(kKittyOff);
    }
    // A character the PC has not got: the bell, and it is not typed.
    if (decoder.take_refused() > 0) ::beep();
    if (const int sig = decoder.take_signal()) raise(sig);
}

// Does nothing without a curses session; otherwise the decoded bytes join the end of the queue.
void Terminal::read_input(int timeout_ms) {
    Impl& t = *impl_;
    if (!t.sp) return;
    t.select();
    t.pump(timeout_ms, t.keys);
}

bool Terminal::hung_up() const {
    return impl_->hung_up;
}

bool Terminal::key_ready() const {
    return !impl_->keys.empty();
}

int Terminal::pop_key() {
    const int k = impl_->keys.front();
    impl_->keys.pop_front();
    impl_->last_word = static_cast<std::uint16_t>(KeyDecoder::word_of(k));
    return KeyDecoder::byte_of(k);
}

bool Terminal::mouse_ready() const {
    return !impl_->decoder.mouse().empty();
}

bool Terminal::take_mouse(int& row, int& col, int& buttons, int& wheel) {
    auto& q = impl_->decoder.mouse();
    if (q.empty()) return false;
    const MouseReport r = q.front();
    q.pop_front();
    // The screen sits centred in a larger terminal.
    row = std::clamp(r.row - impl_->top, 0, kFrameRows - 1);
    col = std::clamp(r.col - impl_->left, 0, kFrameCols - 1);
    buttons = r.buttons, wheel = r.wheel;
    return true;
}

std::uint16_t Terminal::key_word() const {
    return impl_->last_word;
}

int Terminal::shift_state() const {
    return impl_->decoder.shift_state();
}

}  // namespace pc::term
