// Terminal characters, recognised keys and escape sequences to the PC
// keyboard's bytes, through the machine's key table.
#include "pc/terminal/key_decoder.h"

#include <signal.h>

#include <string>
#include <vector>

#include "pc/machine/key_table.h"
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

// The parameters of a sequence: fields split at ';', each field's parts at
// ':'; a missing number is -1.
using Fields = std::vector<std::vector<int>>;
Fields split(const std::string& params) {
    Fields f(1, std::vector<int>(1, -1));
    for (char c : params) {
        if (c == ';') {
            f.emplace_back(1, -1);
        } else if (c == ':') {
            f.back().push_back(-1);
        } else if (c >= '0' && c <= '9') {
            int& n = f.back().back();
            n = n < 0 ? c - '0' : (n > 9'999'999 ? n : n * 10 + (c - '0'));
        } else {
            return {};  // private markers: not a key
        }
    }
    return f;
}
int part(const Fields& f, std::size_t field, std::size_t at, int absent) {
    if (field >= f.size() || at >= f[field].size() || f[field][at] < 0) return absent;
    return f[field][at];
}

// xterm's and kitty's modifier parameter (1 plus the bits of Shift 1, Alt
// 2, Ctrl 4 and more) as the key table's.
int table_mods(int param) {
    const int bits = param > 0 ? param - 1 : 0;
    return ((bits & 1) ? kModShift : 0) | ((bits & 2) ? kModAlt : 0) | ((bits & 4) ? kModCtrl : 0);
}

// The key of CSI <n> ~.
const char* tilde_key(int n) {
    switch (n) {
        case 1:
        case 7:
            return "Home";
        case 2:
            return "Ins";
        case 3:
            return "Del";
        case 4:
        case 8:
            return "End";
        case 5:
            return "PgUp";
        case 6:
            return "PgDn";
        case 11:
            return "F1";
        case 12:
            return "F2";
        case 13:
            return "F3";
        case 14:
            return "F4";
        case 15:
            return "F5";
        case 17:
            return "F6";
        case 18:
            return "F7";
        case 19:
            return "F8";
        case 20:
            return "F9";
        case 21:
            return "F10";
        case 23:
            return "F11";
        case 24:
            return "F12";
        default:
            return nullptr;
    }
}

// The key of CSI 1 ; <mod> <final> (and Esc O <final>).
const char* letter_key(char32_t final) {
    switch (final) {
        case 'A':
            return "Up";
        case 'B':
            return "Down";
        case 'C':
            return "Right";
        case 'D':
            return "Left";
        case 'H':
            return "Home";
        case 'F':
            return "End";
        case 'E':
            return "Keypad 5";
        case 'P':
            return "F1";
        case 'Q':
            return "F2";
        case 'R':
            return "F3";
        case 'S':
            return "F4";
        default:
            return nullptr;
    }
}

// The kitty protocol's codes of keys that have no character.
constexpr int kKpFirst = 57399;  // KP_0 to KP_9, then the keypad's other keys
const char* kitty_key(int code) {
    static const char* const kKeypad[] = {
        "Num 0",       "Num 1",        "Num 2",      "Num 3",        "Num 4",       "Num 5",
        "Num 6",       "Num 7",        "Num 8",      "Num 9",        "Num .",       "Keypad /",
        "Keypad *",    "Keypad -",     "Keypad +",   "Keypad Enter", nullptr,       nullptr,
        "Keypad Left", "Keypad Right", "Keypad Up",  "Keypad Down",  "Keypad PgUp", "Keypad PgDn",
        "Keypad Home", "Keypad End",   "Keypad Ins", "Keypad Del",   "Keypad 5"};
    if (code >= kKpFirst && code < kKpFirst + static_cast<int>(std::size(kKeypad)))
        return kKeypad[code - kKpFirst];
    switch (code) {
        case 9:
            return "Tab";
        case 13:
            return "Enter";
        case 27:
            return "Esc";
        case 8:
        case 127:
            return "Backspace";
        case 32:
            return "Space";
        default:
            return nullptr;
    }
}

// The kitty protocol's modifier keys and locks: their bit in INT 16h
// function 12h's AL (the shift flags) and AH (held down).
struct ModifierKey {
    int code, flag, held;
};
constexpr ModifierKey kModifierKeys[] = {
    {57441, 0x02, 0x00},  // left Shift
    {57447, 0x01, 0x00},  // right Shift
    {57442, 0x04, 0x01},  // left Ctrl
    {57448, 0x04, 0x04},  // right Ctrl
    {57443, 0x08, 0x02},  // left Alt
    {57449, 0x08, 0x08},  // right Alt
    {57359, 0x00, 0x10},  // Scroll Lock
    {57360, 0x00, 0x20},  // Num Lock
    {57358, 0x00, 0x40},  // Caps Lock
};

// The key with the typewriter cap that types `c`, and whether Shift does.
bool typewriter_cap(char32_t c, std::string& cap, bool& shifted) {
    if (c >= 'a' && c <= 'z') {
        cap = std::string(1, static_cast<char>(c - 'a' + 'A'));
        shifted = false;
        return true;
    }
    if (c >= 'A' && c <= 'Z') {
        cap = std::string(1, static_cast<char>(c));
        shifted = true;
        return true;
    }
    for (const KeyRow& r : key_table()) {
        if (r.name.size() > 7 || r.key.size() != 1 || static_cast<char32_t>(r.key[0]) != c)
            continue;
        if (r.mods == 0 && r.name.size() == 1) {
            cap = r.name, shifted = false;
            return true;
        }
        if (r.mods == kModShift && r.name.size() == 7) {
            cap = r.name.substr(6), shifted = true;
            return true;
        }
    }
    return false;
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

void KeyDecoder::character(char32_t c, std::deque<int>& out) {
    if (c == 127 || c == 8) {
        out.push_back(8);
    } else if (c == 0) {
        extended(out, scan::kCtrlAt);  // Ctrl-@ as the PC gives it
    } else if (c < 128) {
        out.push_back(static_cast<int>(c));
    } else if (int code = unicode_to_cp437(c); code >= 0) {
        out.push_back(code);
    } else {
        ++refused_;  // no such character on the PC: the bell, and nothing typed
    }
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
    character(c, out);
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

// A key of the table by its name and modifiers. A combination the PC has
// no code for gives what its keyboard gives: Alt before Ctrl before Shift.
void KeyDecoder::key_with(const char* base, int mods, std::deque<int>& out) {
    const int tries[] = {mods, mods & ~kModShift, mods & kModAlt, mods & kModCtrl};
    for (int m : tries) {
        if (m != mods && m == 0 && (mods & ~kModShift)) break;  // Ctrl-1 is no key
        if (const KeyRow* r = row_for_key(base, m)) {
            const std::vector<int> bytes = console_bytes(r->bios);
            const KeyRow* usual = row_for_bytes(bytes[0], bytes.size() > 1 ? bytes[1] : 0);
            const int word = usual && usual->bios == r->bios ? 0 : r->bios;
            for (int b : bytes) out.push_back(b | word << 8);
            // The line discipline saw no Ctrl-C in a modified form.
            if (r->bios == 0x2E03) signal_ = SIGINT;
            if (r->bios == 0x2B1C) signal_ = SIGQUIT;
            return;
        }
    }
}

// A key the modified forms give as a character code: a character typed
// as it is, a combination through the table.
void KeyDecoder::unicode_key(char32_t code, char32_t shifted, int mods, std::deque<int>& out) {
    if (const char* name = kitty_key(static_cast<int>(code))) return key_with(name, mods, out);
    if ((mods & ~kModShift) == 0) {
        // A layout's own character, shifted as the terminal says.
        if ((mods & kModShift) && shifted)
            code = shifted;
        else if ((mods & kModShift) && code >= 'a' && code <= 'z')
            code = code - 'a' + 'A';
        else if ((mods & kModShift)) {
            std::string cap;
            bool was_shifted = false;
            if (typewriter_cap(code, cap, was_shifted) && !was_shifted)
                return key_with(cap.c_str(), kModShift, out);
        }
        return character(code, out);
    }
    std::string cap;
    bool was_shifted = false;
    if (!typewriter_cap(code, cap, was_shifted)) return;  // Ctrl or Alt with a key the PC lacks
    key_with(cap.c_str(), mods | (was_shifted ? kModShift : 0), out);
}

bool KeyDecoder::kitty_modifier(int code, bool down) {
    bool known = false;
    for (const ModifierKey& k : kModifierKeys) known = known || k.code == code;
    if (!known) return false;
    int held = 0, flags = 0;
    for (const ModifierKey& k : kModifierKeys) {
        const bool on = k.code == code ? down : (held_keys_ >> (&k - kModifierKeys)) & 1;
        if (k.code == code)
            held_keys_ = on ? held_keys_ | 1 << (&k - kModifierKeys)
                            : held_keys_ & ~(1 << (&k - kModifierKeys));
        if (on) held |= k.held, flags |= k.flag;
    }
    shift_ = held << 8 | flags | (shift_ & 0x70);
    return true;
}

// CSI < button ; column ; row M (pressed or moved) or m (let go).
void KeyDecoder::mouse_report(const std::string& params, bool press) {
    const Fields f = split(params.substr(1));
    if (f.size() != 3) return;
    const int b = part(f, 0, 0, -1), col = part(f, 1, 0, 0), row = part(f, 2, 0, 0);
    if (b < 0 || col < 1 || row < 1) return;
    MouseReport r;
    r.row = row - 1, r.col = col - 1;
    static constexpr int kBit[] = {1, 4, 2, 0};  // left, middle, right
    if (b & 64) {
        r.wheel = (b & 1) ? 1 : -1;  // 65: towards the user
    } else if (!(b & 32)) {
        const int bit = kBit[b & 3];
        mouse_buttons_ = press ? mouse_buttons_ | bit : mouse_buttons_ & ~bit;
    }
    r.buttons = mouse_buttons_;
    mouse_.push_back(r);
    if (mouse_.size() > kMouseKept) mouse_.pop_front();
}

void KeyDecoder::csi_key(const std::string& params, char32_t final, std::deque<int>& out) {
    if (!params.empty() && params[0] == '<' && (final == 'M' || final == 'm'))
        return mouse_report(params, final == 'M');
    if (final == 'u' && !params.empty() && params[0] == '?') {
        kitty_answered_ = true;  // the answer to the query: CSI ? flags u
        return;
    }
    const Fields f = split(params);
    if (f.empty()) return;  // a private form: no key
    const int mod_param = part(f, 1, 0, 1);
    const int mods = table_mods(mod_param);
    const int event = part(f, 1, 1, 1);  // kitty: 1 press, 2 repeat, 3 release
    if (f.size() > 1 && mod_param > 0) {
        // Kitty reports the locks with every key: Caps Lock 64, Num Lock 128.
        const int bits = mod_param - 1;
        shift_ = (shift_ & ~0x60) | ((bits & 128) ? 0x20 : 0) | ((bits & 64) ? 0x40 : 0);
    }
    if (final == 'u') {
        const int code = part(f, 0, 0, -1);
        if (code < 0) return;
        if (kitty_modifier(code, event != 3)) return;
        if (event == 3) return;
        const int shifted = part(f, 0, 1, 0);
        return unicode_key(static_cast<char32_t>(code), static_cast<char32_t>(shifted), mods, out);
    }
    if (event == 3) return;
    if (final == '~') {
        const int n = part(f, 0, 0, -1);
        if (n == 27 && f.size() >= 3)  // modifyOtherKeys: 27 ; mod ; code ~
            return unicode_key(static_cast<char32_t>(part(f, 2, 0, 0)), 0, mods, out);
        if (const char* name = tilde_key(n)) key_with(name, mods, out);
        return;
    }
    if (final == 'Z') {
        if (params.empty()) key_with("Tab", kModShift, out);
        return;
    }
    // xterm's modified F3 (CSI 1 ; <mod> R) is also the terminal's report
    // of where its cursor is, which is no key; F3 comes as CSI 13 ~ too.
    if (part(f, 0, 0, 1) != 1 || (final == 'R' && f.size() > 1)) return;
    if (const char* name = letter_key(final)) key_with(name, mods, out);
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
            csi_key(params, c, out);
            return false;
        }
        if (c < 0x20 || c > 0x3F || params.size() >= 64) {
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
    // Older terminals put the modifier between: Esc O 5 P.
    int mod_param = 1;
    while (e.ch >= '1' && e.ch <= '9' && mod_param < 100) {
        mod_param = static_cast<int>(e.ch - '0');
        if (!src.next(e, kSequenceMs) || !is_char(e)) return false;
    }
    const char32_t c = e.ch;
    std::string bytes = "\x1bO";
    append_utf8(bytes, c);
    if (mod_param > 1) {
        if (const char* name = letter_key(c)) key_with(name, table_mods(mod_param), out);
        return false;
    }
    if (const KeyRow* r = row_for_terminal(bytes)) {
        key_with(r->name.c_str(), 0, out);
        return false;
    }
    if (const char* name = letter_key(c)) return key_with(name, 0, out), false;
    if (c == 'X') return out.push_back('='), false;  // the keypad's = (no PC key has it)
    if (c >= 'p' && c <= 'y') out.push_back(static_cast<int>('0' + (c - 'p')));
    // Anything else is a sequence of no key: dropped.
    return false;
}

}  // namespace pc::term
