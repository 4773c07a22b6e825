// The keyboard side of the session: curses keys as key-decoder events, and
// the queue of PC key bytes the host reads from.
#include <poll.h>

#include "pc/terminal/session.h"

namespace pc::term {

namespace {

// curses reads a terminal that has gone as no key, at once and for ever.
bool input_gone(FILE* in) {
    pollfd p{in ? fileno(in) : -1, POLLIN, 0};
    return p.fd < 0 || (poll(&p, 1, 0) > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL)));
}

}  // namespace

bool Terminal::Impl::next(Event& e, int timeout_ms) {
    wtimeout(stdscr, timeout_ms);
    wint_t wc = 0;
    const int r = wget_wch(stdscr, &wc);
    if (r == ERR) {
        if (!hung_up) hung_up = input_gone(in);
        return false;
    }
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
            if (wc >= KEY_F(1) && wc <= KEY_F(10))
                e.named = static_cast<Named>(static_cast<int>(Named::f1) + (wc - KEY_F(1)));
            else
                e.named = Named::unknown;
    }
    return true;
}

void Terminal::Impl::pump(int timeout_ms, std::deque<int>& out) {
    if (decoder.pump(*this, timeout_ms, out)) on_resize();
}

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
    return k;
}

}  // namespace pc::term
