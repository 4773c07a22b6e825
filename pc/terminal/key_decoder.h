// Terminal input to PC keys. The terminal's keypad decoding (ncurses)
// hands over characters and the plain keys it recognised; this turns them
// into the byte sequence the PC keyboard gives (0 and a scan code for
// extended keys), reads the Esc prefixes and the modified forms itself
// (xterm's, modifyOtherKeys and the kitty keyboard protocol), and drops
// what it cannot name.
#pragma once
#include <deque>
#include <string>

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

// A mouse report (SGR, 1006): the terminal's cell counted from 0, the
// buttons held (1 left, 2 right, 4 middle) and the wheel's turn.
struct MouseReport {
    int row = 0, col = 0;
    int buttons = 0;
    int wheel = 0;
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
    // first) and appends their PC key bytes to `out`. A byte of a key whose
    // keystroke is not the usual one for its bytes (Ctrl-H, not Backspace)
    // carries the keystroke above its low 8 bits (see byte_of, word_of).
    // Returns whether the terminal was resized.
    bool pump(EventSource& src, int timeout_ms, std::deque<int>& out);

    static int byte_of(int item) { return item & 0xFF; }
    static int word_of(int item) { return item >> 8; }

    // The terminal answered the kitty protocol's query: it has it.
    bool kitty_answered() const { return kitty_answered_; }
    // The shift keys and locks as the kitty protocol reported them (INT
    // 16h function 12h's form); 0 without it.
    int shift_state() const { return shift_; }
    // The mouse reports decoded, oldest first; only the latest are kept
    // for a program that never asks.
    std::deque<MouseReport>& mouse() { return mouse_; }
    static constexpr std::size_t kMouseKept = 64;

    // Characters typed or pasted that code page 437 has not got, refused
    // since the last call; each rings the bell once.
    int take_refused() {
        const int n = refused_;
        refused_ = 0;
        return n;
    }
    // A Ctrl-C (or Ctrl-\) that came as a modified form, which the
    // terminal's line discipline did not see: the host raises its signal.
    int take_signal() {
        const int s = signal_;
        signal_ = 0;
        return s;
    }

private:
    // Each step decodes one key from `e` on. One that had to read an event
    // belonging to the next key puts it in `next` and returns true.
    bool handle(Event e, EventSource& src, std::deque<int>& out, Event& next);
    bool escape(EventSource& src, std::deque<int>& out, Event& next);
    bool csi(EventSource& src, std::deque<int>& out, Event& next);
    bool ss3(EventSource& src, std::deque<int>& out, Event& next);
    void csi_key(const std::string& params, char32_t final, std::deque<int>& out);
    void character(char32_t c, std::deque<int>& out);
    void key_with(const char* base, int mods, std::deque<int>& out);
    void unicode_key(char32_t code, char32_t shifted, int mods, std::deque<int>& out);
    bool kitty_modifier(int code, bool down);  // false: not a modifier key
    bool resized_ = false;
    void mouse_report(const std::string& params, bool press);
    std::deque<MouseReport> mouse_;
    int mouse_buttons_ = 0;
    bool kitty_answered_ = false;
    int shift_ = 0;
    int held_keys_ = 0;  // the kitty protocol's modifier keys held, one bit each
    int refused_ = 0;
    int signal_ = 0;
};

// The PC scan code of a recognised key, or 0 when it has none.
int scan_code(Named key);
// The scan code of Alt with an ASCII letter or digit, or 0.
int alt_scan_code(char32_t ch);

}  // namespace pc::term
