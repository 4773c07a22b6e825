// The key table, built once from the keyboard's layout: each key's scan
// code and what its modifiers make of it.
#include "pc/machine/key_table.h"

#include <string_view>

namespace pc {
namespace {

std::uint16_t word(int scan, int ch) {
    return static_cast<std::uint16_t>(scan << 8 | ch);
}

std::string prefix(int mods) {
    std::string s;
    if (mods & kModShift) s += "Shift-";
    if (mods & kModCtrl) s += "Ctrl-";
    if (mods & kModAlt) s += "Alt-";
    return s;
}

// xterm's modifier parameter: 1 plus Shift 1, Alt 2, Ctrl 4.
int xterm_mod(int mods) {
    return 1 + ((mods & kModShift) ? 1 : 0) + ((mods & kModAlt) ? 2 : 0) +
           ((mods & kModCtrl) ? 4 : 0);
}

struct Builder {
    std::vector<KeyRow> rows;
    void add(std::string name, std::string terminal, std::string code, std::string key, int mods,
             std::uint16_t bios) {
        rows.push_back({prefix(mods) + name, std::move(terminal), std::move(code), std::move(key),
                        mods, bios});
    }
};

// Keys of the typewriter block beside the letters: cap, code, the two
// characters, the scan code, Ctrl's character (0: none) and Alt's scan
// code (0: none).
struct TypewriterKey {
    const char* cap;
    const char* code;
    char plain, shifted;
    int scan, ctrl, alt;
};
constexpr TypewriterKey kTypewriter[] = {
    {"1", "Digit1", '1', '!', 0x02, 0, 0x78},
    {"2", "Digit2", '2', '@', 0x03, -1, 0x79},  // Ctrl-2 is Ctrl-@, an extended key
    {"3", "Digit3", '3', '#', 0x04, 0, 0x7A},
    {"4", "Digit4", '4', '$', 0x05, 0, 0x7B},
    {"5", "Digit5", '5', '%', 0x06, 0, 0x7C},
    {"6", "Digit6", '6', '^', 0x07, 0x1E, 0x7D},
    {"7", "Digit7", '7', '&', 0x08, 0, 0x7E},
    {"8", "Digit8", '8', '*', 0x09, 0, 0x7F},
    {"9", "Digit9", '9', '(', 0x0A, 0, 0x80},
    {"0", "Digit0", '0', ')', 0x0B, 0, 0x81},
    {"-", "Minus", '-', '_', 0x0C, 0x1F, 0x82},
    {"=", "Equal", '=', '+', 0x0D, 0, 0x83},
    {"[", "BracketLeft", '[', '{', 0x1A, 0x1B, 0x1A},
    {"]", "BracketRight", ']', '}', 0x1B, 0x1D, 0x1B},
    {";", "Semicolon", ';', ':', 0x27, 0, 0x27},
    {"'", "Quote", '\'', '"', 0x28, 0, 0x28},
    {"`", "Backquote", '`', '~', 0x29, 0, 0x29},
    {"\\", "Backslash", '\\', '|', 0x2B, 0x1C, 0x2B},
    {",", "Comma", ',', '<', 0x33, 0, 0x33},
    {".", "Period", '.', '>', 0x34, 0, 0x34},
    {"/", "Slash", '/', '?', 0x35, 0, 0x35},
};

void letters(Builder& b) {
    static constexpr std::string_view kRows[] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
    static constexpr int kFirst[] = {0x10, 0x1E, 0x2C};
    for (int r = 0; r < 3; ++r)
        for (std::size_t i = 0; i < kRows[r].size(); ++i) {
            const char up = kRows[r][i];
            const char low = static_cast<char>(up - 'A' + 'a');
            const int scan = kFirst[r] + static_cast<int>(i);
            const std::string cap(1, up), code = std::string("Key") + up, key(1, low);
            b.add(cap, key, code, key, 0, word(scan, low));
            b.add(cap, cap, code, cap, kModShift, word(scan, up));
            // Ctrl-H, -I, -M and -[ are the bytes of Backspace, Tab, Enter
            // and Esc: a terminal sends those keys' bytes for them.
            const bool shared = up == 'H' || up == 'I' || up == 'M';
            b.add(cap, shared ? "" : std::string(1, static_cast<char>(up - '@')), code, key,
                  kModCtrl, word(scan, up - '@'));
            b.add(cap, "\x1b" + key, code, key, kModAlt, word(scan, 0));
        }
}

void typewriter(Builder& b) {
    for (const TypewriterKey& k : kTypewriter) {
        const std::string plain(1, k.plain), shifted(1, k.shifted);
        b.add(k.cap, plain, k.code, plain, 0, word(k.scan, static_cast<unsigned char>(k.plain)));
        b.add(k.cap, shifted, k.code, shifted, kModShift,
              word(k.scan, static_cast<unsigned char>(k.shifted)));
        if (k.ctrl > 0)
            b.add(k.cap, k.ctrl == 0x1B ? "" : std::string(1, static_cast<char>(k.ctrl)), k.code,
                  plain, kModCtrl, word(k.scan, k.ctrl));
        if (k.ctrl < 0) b.add(k.cap, std::string(1, '\0'), k.code, plain, kModCtrl, word(3, 0));
        // Alt with a digit, minus or equals: Esc and the key, as terminals
        // send it; Alt with the other marks only through the modified
        // forms, as Esc and a mark is also Esc typed before the mark.
        const bool esc_form =
            (k.plain >= '0' && k.plain <= '9') || k.plain == '-' || k.plain == '=';
        b.add(k.cap, esc_form ? "\x1b" + plain : "", k.code, plain, kModAlt, word(k.alt, 0));
    }
}

void specials(Builder& b) {
    b.add("Esc", "\x1b", "Escape", "Escape", 0, word(0x01, 0x1B));
    b.add("Esc", "", "Escape", "Escape", kModAlt, word(0x01, 0));
    b.add("Backspace", "\x7f", "Backspace", "Backspace", 0, word(0x0E, 0x08));
    b.add("Backspace", "", "Backspace", "Backspace", kModCtrl, word(0x0E, 0x7F));
    b.add("Backspace", "\x1b\x7f", "Backspace", "Backspace", kModAlt, word(0x0E, 0));
    b.add("Tab", "\t", "Tab", "Tab", 0, word(0x0F, 0x09));
    b.add("Tab", "\x1b[Z", "Tab", "Tab", kModShift, word(0x0F, 0));
    b.add("Tab", "", "Tab", "Tab", kModCtrl, word(0x94, 0));
    b.add("Tab", "", "Tab", "Tab", kModAlt, word(0xA5, 0));
    b.add("Enter", "\r", "Enter", "Enter", 0, word(0x1C, 0x0D));
    b.add("Enter", "", "Enter", "Enter", kModCtrl, word(0x1C, 0x0A));  // terminals: Enter or Ctrl-J
    b.add("Enter", "\x1b\r", "Enter", "Enter", kModAlt, word(0x1C, 0));
    b.add("Space", " ", "Space", " ", 0, word(0x39, 0x20));
}

void function_keys(Builder& b) {
    // Scan codes: F1-F10 plain, Shift, Ctrl, Alt; then F11 and F12 the same.
    static constexpr int kLow[] = {0x3B, 0x54, 0x5E, 0x68};
    static constexpr int kHigh[] = {0x85, 0x87, 0x89, 0x8B};
    static constexpr int kTilde[] = {15, 17, 18, 19, 20, 21, 23, 24};  // F5 to F12
    static constexpr int kMods[] = {0, kModShift, kModCtrl, kModAlt};
    for (int n = 1; n <= 12; ++n)
        for (int m = 0; m < 4; ++m) {
            const int mods = kMods[m];
            const int scan = n <= 10 ? kLow[m] + n - 1 : kHigh[m] + n - 11;
            std::string term;
            if (n <= 4)
                term =
                    mods ? "\x1b[1;" + std::to_string(xterm_mod(mods)) + static_cast<char>('O' + n)
                         : std::string("\x1bO") + static_cast<char>('O' + n);
            else
                term = "\x1b[" + std::to_string(kTilde[n - 5]) +
                       (mods ? ";" + std::to_string(xterm_mod(mods)) : std::string()) + "~";
            const std::string f = "F" + std::to_string(n);
            b.add(f, term, f, f, mods, word(scan, 0));
        }
}

// The grey keys between the typewriter block and the keypad.
struct GreyKey {
    const char* name;
    const char* code;
    const char* tail;  // xterm's final ("A") or number and tilde ("5~")
    int scan, ctrl, alt;
    const char* pad_code;  // the keypad key with Num Lock off
    const char* pad_digit;
};
constexpr GreyKey kGrey[] = {
    {"Up", "ArrowUp", "A", 0x48, 0x8D, 0x98, "Numpad8", "8"},
    {"Down", "ArrowDown", "B", 0x50, 0x91, 0xA0, "Numpad2", "2"},
    {"Right", "ArrowRight", "C", 0x4D, 0x74, 0x9D, "Numpad6", "6"},
    {"Left", "ArrowLeft", "D", 0x4B, 0x73, 0x9B, "Numpad4", "4"},
    {"Home", "Home", "H", 0x47, 0x77, 0x97, "Numpad7", "7"},
    {"End", "End", "F", 0x4F, 0x75, 0x9F, "Numpad1", "1"},
    {"PgUp", "PageUp", "5~", 0x49, 0x84, 0x99, "Numpad9", "9"},
    {"PgDn", "PageDown", "6~", 0x51, 0x76, 0xA1, "Numpad3", "3"},
    {"Ins", "Insert", "2~", 0x52, 0x92, 0xA2, "Numpad0", "0"},
    {"Del", "Delete", "3~", 0x53, 0x93, 0xA3, "NumpadDecimal", "."},
};

std::string csi_form(const std::string& tail, int mods) {
    if (!mods) return "\x1b[" + tail;
    const std::string m = std::to_string(xterm_mod(mods));
    if (tail.back() == '~') return "\x1b[" + tail.substr(0, tail.size() - 1) + ";" + m + "~";
    return "\x1b[1;" + m + tail;
}

void grey_keys(Builder& b) {
    static constexpr int kMods[] = {0, kModShift, kModCtrl, kModAlt};
    for (const GreyKey& k : kGrey)
        for (int mods : kMods) {
            const std::uint16_t bios = mods == kModAlt    ? word(k.alt, 0)
                                       : mods == kModCtrl ? word(k.ctrl, 0xE0)
                                                          : word(k.scan, 0xE0);
            b.add(k.name, csi_form(k.tail, mods), k.code, k.code, mods, bios);
        }
}

// The keypad: the same keys with Num Lock off (no E0h: the older
// keyboard's), digits with it on, and its own keys. A terminal sends the
// grey keys' and the typewriter's bytes for most of them.
void keypad(Builder& b) {
    for (const GreyKey& k : kGrey) {
        const std::string name = std::string("Keypad ") + k.name;
        b.add(name, "", k.pad_code, k.code, 0, word(k.scan, 0));
        b.add(name, "", k.pad_code, k.code, kModCtrl, word(k.ctrl, 0));
    }
    b.add("Keypad 5", "\x1b[E", "Numpad5", "Clear", 0, word(0x4C, 0));
    b.add("Keypad 5", "\x1b[1;5E", "Numpad5", "Clear", kModCtrl, word(0x8F, 0));
    // With Num Lock on: "Num 8".
    for (const GreyKey& k : kGrey)
        b.add(std::string("Num ") + k.pad_digit, "", k.pad_code, k.pad_digit, 0,
              word(k.scan, k.pad_digit[0]));
    b.add("Num 5", "", "Numpad5", "5", 0, word(0x4C, '5'));
    struct Op {
        const char* cap;
        const char* code;
        const char* key;
        const char* app;  // xterm's application keypad form
        int plain, ctrl, alt;
    };
    static constexpr Op kOps[] = {
        {"*", "NumpadMultiply", "*", "\x1bOj", 0x372A, 0x9600, 0x3700},
        {"-", "NumpadSubtract", "-", "\x1bOm", 0x4A2D, 0x8E00, 0x4A00},
        {"+", "NumpadAdd", "+", "\x1bOk", 0x4E2B, 0x9000, 0x4E00},
        {"/", "NumpadDivide", "/", "\x1bOo", 0xE02F, 0x9500, 0xA400},
        {"Enter", "NumpadEnter", "Enter", "\x1bOM", 0xE00D, 0xE00A, 0xA600},
    };
    for (const Op& o : kOps) {
        const std::string name = std::string("Keypad ") + o.cap;
        b.add(name, o.app, o.code, o.key, 0, static_cast<std::uint16_t>(o.plain));
        b.add(name, "", o.code, o.key, kModCtrl, static_cast<std::uint16_t>(o.ctrl));
        b.add(name, "", o.code, o.key, kModAlt, static_cast<std::uint16_t>(o.alt));
    }
}

std::vector<KeyRow> build() {
    Builder b;
    specials(b);
    letters(b);
    typewriter(b);
    function_keys(b);
    grey_keys(b);
    keypad(b);
    return std::move(b.rows);
}

// Scan codes of keys the older keyboard did not have or did not report:
// function 00h skips them.
bool enhanced_only(int scan, int ch) {
    if (scan >= 0x85) return true;
    if (ch != 0) return false;
    switch (scan) {
        case 0x01:  // Alt-Esc
        case 0x0E:  // Alt-Backspace
        case 0x1A:
        case 0x1B:
        case 0x1C:  // Alt-Enter
        case 0x27:
        case 0x28:
        case 0x29:
        case 0x2B:
        case 0x33:
        case 0x34:
        case 0x35:
        case 0x37:
        case 0x4A:
        case 0x4C:  // keypad 5
        case 0x4E:
            return true;
        default:
            return false;
    }
}

}  // namespace

const std::vector<KeyRow>& key_table() {
    static const std::vector<KeyRow> rows = build();
    return rows;
}

std::vector<int> console_bytes(std::uint16_t bios) {
    const int ch = bios & 0xFF, scan = bios >> 8;
    if (scan != 0 && (ch == 0 || (ch == 0xE0 && scan != 0xE0))) return {0, scan};
    return {ch};
}

int compatible_word(std::uint16_t bios) {
    int ch = bios & 0xFF, scan = bios >> 8;
    if (scan == 0xE0)
        scan = ch == 0x2F ? 0x35 : 0x1C;  // keypad / and Enter
    else if (ch == 0xE0 && scan != 0)
        ch = 0;  // the grey keys
    if (enhanced_only(scan, ch)) return -1;
    return scan << 8 | ch;
}

const KeyRow* row_for_bytes(int first, int second) {
    for (const KeyRow& r : key_table()) {
        const std::vector<int> b = console_bytes(r.bios);
        if (b[0] == first && (first != 0 || b[1] == second)) return &r;
    }
    return nullptr;
}

const KeyRow* row_for_terminal(const std::string& bytes) {
    for (const KeyRow& r : key_table())
        if (!r.terminal.empty() && r.terminal == bytes) return &r;
    return nullptr;
}

const KeyRow* row_for_key(const std::string& base, int mods) {
    const std::string name = prefix(mods) + base;
    for (const KeyRow& r : key_table())
        if (r.name == name && r.mods == mods) return &r;
    return nullptr;
}

}  // namespace pc
