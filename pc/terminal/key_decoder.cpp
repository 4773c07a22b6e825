// Terminal characters and recognised keys to the PC keyboard's bytes.
#include "pc/terminal/key_decoder.h"

#include <string>

#include "zenfold/pc/cp437.h"
#include "zenfold/pc/keys.h"

namespace pc::term {
namespace {

void extended(std::deque<int>& out, int scan) {
    out.push_back(0);
    out.push_back(scan);
}

bool is_char(const Event& e) {
    return e.named == Named::none;
}

// CSI sequences the keypad decoding did not know (a terminal that sends
// the normal-mode cursor keys, or another terminal's function keys).
Named csi_key(const std::string& params, char32_t final) {
    if (final == '~') {
        int n = 0;
        for (char c : params) {
            if (c < '0' || c > '9') return Named::unknown;  // modifiers, private forms
            n = n * 10 + (c - '0');
            if (n > 99) return Named::unknown;
        }
        switch (n) {
            case 1:
            case 7:
                return Named::home;
            case 2:
                return Named::insert;
            case 3:
                return Named::del;
            case 4:
            case 8:
                return Named::end;
            case 5:
                return Named::page_up;
            case 6:
                return Named::page_down;
            case 11:
                return Named::f1;
            case 12:
                return Named::f2;
            case 13:
                return Named::f3;
            case 14:
                return Named::f4;
            case 15:
                return Named::f5;
            case 17:
                return Named::f6;
            case 18:
                return Named::f7;
            case 19:
                return Named::f8;
            case 20:
                return Named::f9;
            case 21:
                return Named::f10;
            default:
                return Named::unknown;
        }
    }
    if (!params.empty() && params != "1") return Named::unknown;
    switch (final) {
        case 'A':
            return Named::up;
        case 'B':
            return Named::down;
        case 'C':
            return Named::right;
        case 'D':
            return Named::left;
        case 'H':
            return Named::home;
        case 'F':
            return Named::end;
        case 'Z':
            return params.empty() ? Named::shift_tab : Named::unknown;
        default:
            return Named::unknown;
    }
}

// The key of Esc O and a character, or none.
void ss3_key(char32_t c, std::deque<int>& out) {
    switch (c) {
        case 'P':
        case 'Q':
        case 'R':
        case 'S':
            return extended(out, scan::kF1 + static_cast<int>(c - 'P'));
        case 'A':
            return extended(out, scan::kUp);
        case 'B':
            return extended(out, scan::kDown);
        case 'C':
            return extended(out, scan::kRight);
        case 'D':
            return extended(out, scan::kLeft);
        case 'H':
            return extended(out, scan::kHome);
        case 'F':
            return extended(out, scan::kEnd);
        case 'M':
            return out.push_back(13);
        case 'j':
            return out.push_back('*');
        case 'k':
            return out.push_back('+');
        case 'm':
            return out.push_back('-');
        case 'n':
            return out.push_back('.');
        case 'o':
            return out.push_back('/');
        case 'X':
            return out.push_back('=');
        default:
            break;
    }
    if (c >= 'p' && c <= 'y') out.push_back(static_cast<int>('0' + (c - 'p')));
    // Anything else is a sequence of no key: dropped.
}

}  // namespace

int scan_code(Named key) {
    switch (key) {
        case Named::up:
            return scan::kUp;
        case Named::down:
            return scan::kDown;
        case Named::left:
            return scan::kLeft;
        case Named::right:
            return scan::kRight;
        case Named::home:
            return scan::kHome;
        case Named::end:
            return scan::kEnd;
        case Named::page_up:
            return scan::kPgUp;
        case Named::page_down:
            return scan::kPgDn;
        case Named::insert:
            return scan::kIns;
        case Named::del:
            return scan::kDel;
        case Named::shift_tab:
            return scan::kShiftTab;
        default:
            break;
    }
    if (key >= Named::f1 && key <= Named::f10)
        return scan::kF1 + (static_cast<int>(key) - static_cast<int>(Named::f1));
    return 0;
}

int alt_scan_code(char32_t ch) {
    static constexpr char kRows[] = "qwertyuiop\0\0\0\0asdfghjkl\0\0\0\0\0zxcvbnm";
    if (ch >= 'A' && ch <= 'Z') ch = ch - 'A' + 'a';
    if (ch >= 'a' && ch <= 'z') {
        for (int i = 0; i < static_cast<int>(sizeof kRows) - 1; ++i)
            if (static_cast<char32_t>(kRows[i]) == ch) return scan::kAltQ + i;
    }
    if (ch >= '1' && ch <= '9') return scan::kAlt1 + static_cast<int>(ch - '1');
    if (ch == '0') return scan::kAlt0;
    if (ch == '-') return scan::kAltMinus;
    if (ch == '=') return scan::kAltEquals;
    return 0;
}

bool KeyDecoder::pump(EventSource& src, int timeout_ms, std::deque<int>& out) {
    resized_ = false;
    Event e;
    if (src.next(e, timeout_ms)) {
        // A step that read one event too many hands it back in `e`: a loop,
        // not a recursion, so a long paste of broken sequences cannot
        // exhaust the stack.
        do
            while (handle(e, src, out, e)) {
            }
        while (src.next(e, 0));
    }
    return resized_;
}

bool KeyDecoder::handle(Event e, EventSource& src, std::deque<int>& out, Event& next) {
    switch (e.named) {
        case Named::none:
            break;
        case Named::enter:
            out.push_back(13);
            return false;
        case Named::backspace:
            out.push_back(8);
            return false;
        case Named::resize:
            resized_ = true;
            return false;
        default:
            if (int s = scan_code(e.named)) extended(out, s);
            return false;  // keys the PC has no code for are dropped
    }
    const char32_t c = e.ch;
    if (c == 27) return escape(src, out, next);
    if (c == 127 || c == 8) {
        out.push_back(8);
    } else if (c == 0) {
        extended(out, scan::kCtrlAt);  // Ctrl-@ as the PC gives it
    } else if (c < 128) {
        out.push_back(static_cast<int>(c));
    } else if (int code = unicode_to_cp437(c); code >= 0) {
        out.push_back(code);
    }
    return false;
}

// The keypad decoding hands over a lone Esc only after its escape delay,
// so whatever already follows it was sent with it: an Alt key or a
// sequence it did not recognise.
bool KeyDecoder::escape(EventSource& src, std::deque<int>& out, Event& next) {
    Event n;
    if (!src.next(n, 0)) {
        out.push_back(27);
        return false;
    }
    if (is_char(n)) {
        if (n.ch == '[') return csi(src, out, next);
        if (n.ch == 'O') return ss3(src, out, next);
        if (int s = alt_scan_code(n.ch)) {
            extended(out, s);
            return false;
        }
    }
    out.push_back(27);
    next = n;
    return true;
}

bool KeyDecoder::csi(EventSource& src, std::deque<int>& out, Event& next) {
    std::string params;
    Event e;
    for (;;) {
        if (!src.next(e, kSequenceMs)) return false;  // incomplete: dropped
        if (!is_char(e)) {
            next = e;
            return true;
        }
        const char32_t c = e.ch;
        if (c >= 0x40 && c <= 0x7E) {
            if (c == '[' && params.empty()) {  // the Linux console's F1-F5: Esc [ [ A..E
                if (!src.next(e, kSequenceMs) || !is_char(e)) return false;
                if (e.ch >= 'A' && e.ch <= 'E')
                    extended(out, scan::kF1 + static_cast<int>(e.ch - 'A'));
                return false;
            }
            if (c == 'M' && params.empty()) {  // a mouse report: three more bytes
                for (int i = 0; i < 3 && src.next(e, kSequenceMs); ++i) {
                }
                return false;
            }
            if (int s = scan_code(csi_key(params, c))) extended(out, s);
            return false;
        }
        if (c < 0x20 || c > 0x3F || params.size() >= 16) {
            // Not a sequence after all; what was read is dropped, but for
            // a control character, which is a key of its own.
            if (c >= 0x20) return false;
            next = e;
            return true;
        }
        params.push_back(static_cast<char>(c));
    }
}

bool KeyDecoder::ss3(EventSource& src, std::deque<int>& out, Event& next) {
    Event e;
    if (!src.next(e, kSequenceMs)) {
        extended(out, alt_scan_code('o'));  // Alt-Shift-O
        return false;
    }
    if (!is_char(e)) {
        extended(out, alt_scan_code('o'));
        next = e;
        return true;
    }
    ss3_key(e.ch, out);
    return false;
}

}  // namespace pc::term
