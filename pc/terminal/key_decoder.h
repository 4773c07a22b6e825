// Terminal input to PC keys. The terminal's keypad decoding (ncurses)
// hands over characters and the keys it recognised; this turns them into
// the byte sequence the PC keyboard gives (0 and a scan code for extended
// keys), reads the Esc prefixes itself and drops what it cannot name.
#pragma once
#include <deque>

namespace pc::term {

// Keys the keypad decoding recognised.
enum class Named {
    none,  // an ordinary character
    up,
    down,
    left,
    right,
    home,
    end,
    page_up,
    page_down,
    insert,
    del,
    enter,
    backspace,
    shift_tab,
    f1,
    f2,
    f3,
    f4,
    f5,
    f6,
    f7,
    f8,
    f9,
    f10,
    resize,
    unknown,
};

struct Event {
    Named named = Named::none;
    char32_t ch = 0;  // when named is none
};

class EventSource {
public:
    virtual ~EventSource() = default;
    // The next event, waiting up to timeout_ms (0: only what is already
    // there; negative: until one comes). False on timeout.
    virtual bool next(Event& e, int timeout_ms) = 0;
};

class KeyDecoder {
public:
    // How long the rest of an escape sequence may take to arrive.
    static constexpr int kSequenceMs = 25;

    // Reads the events that are there (waiting up to timeout_ms for the
    // first) and appends their PC key bytes to `out`. Returns whether the
    // terminal was resized.
    bool pump(EventSource& src, int timeout_ms, std::deque<int>& out);

private:
    // Each step decodes one key from `e` on. One that had to read an event
    // belonging to the next key puts it in `next` and returns true.
    bool handle(Event e, EventSource& src, std::deque<int>& out, Event& next);
    bool escape(EventSource& src, std::deque<int>& out, Event& next);
    bool csi(EventSource& src, std::deque<int>& out, Event& next);
    bool ss3(EventSource& src, std::deque<int>& out, Event& next);
    bool resized_ = false;
};

// The PC scan code of a recognised key, or 0 when it has none.
int scan_code(Named key);
// The scan code of Alt with an ASCII letter or digit, or 0.
int alt_scan_code(char32_t ch);

}  // namespace pc::term
