// pcselftest: draws the PC character set and every box character in
// several attributes through the BIOS, then echoes the PC codes of the
// keys it reads; p sends a line to the printer. Esc twice or q quits.
#include <cstdio>
#include <string>

#include "pc/machine/machine.h"
#include "zenfold/pc/console.h"
#include "zenfold/pc/services.h"

namespace {

void gotoxy(int row, int col) {
    pc::Regs r;
    r.ah = 0x02;
    r.dh = static_cast<std::uint8_t>(row);
    r.dl = static_cast<std::uint8_t>(col);
    pc::int86(0x10, r);
}

void put(int row, int col, int ch, int attr, int count = 1) {
    gotoxy(row, col);
    pc::Regs r;
    r.ah = 0x09;
    r.al = static_cast<std::uint8_t>(ch);
    r.bl = static_cast<std::uint8_t>(attr);
    r.set_cx(static_cast<std::uint16_t>(count));
    pc::int86(0x10, r);
}

void text(int row, int col, const std::string& s, int attr) {
    for (char c : s) put(row, col++, static_cast<unsigned char>(c), attr);
}

int mode() {
    pc::Regs r;
    r.ah = 0x0F;
    pc::int86(0x10, r);
    return r.al;
}

void clear(int top, int bottom, int attr) {
    pc::Regs r;
    r.ah = 0x06;
    r.al = 0;
    r.bh = static_cast<std::uint8_t>(attr);
    r.ch = static_cast<std::uint8_t>(top);
    r.dh = static_cast<std::uint8_t>(bottom);
    r.dl = 79;
    pc::int86(0x10, r);
}

std::string name(int first, int second) {
    if (first != 0) {
        switch (first) {
            case 8:
                return "Backspace";
            case 9:
                return "Tab";
            case 13:
                return "Enter";
            case 27:
                return "Esc";
            default:
                return first >= 32 && first != 127 ? "'" + std::string(1, char(first)) + "'"
                                                   : "Ctrl-" + std::string(1, char(first + 64));
        }
    }
    static const char* const kScan[] = {nullptr, nullptr, nullptr, "Ctrl-@",   nullptr, nullptr,
                                        nullptr, nullptr, nullptr, nullptr,    nullptr, nullptr,
                                        nullptr, nullptr, nullptr, "Shift-Tab"};
    if (second >= 59 && second <= 68) return "F" + std::to_string(second - 58);
    switch (second) {
        case 71:
            return "Home";
        case 72:
            return "Up";
        case 73:
            return "PgUp";
        case 75:
            return "Left";
        case 77:
            return "Right";
        case 79:
            return "End";
        case 80:
            return "Down";
        case 81:
            return "PgDn";
        case 82:
            return "Ins";
        case 83:
            return "Del";
        default:
            break;
    }
    static const char kAlt[] = "QWERTYUIOP....ASDFGHJKL.....ZXCVBNM";
    if (second >= 16 && second <= 50 && kAlt[second - 16] != '.')
        return std::string("Alt-") + kAlt[second - 16];
    if (second >= 120 && second <= 129) return "Alt-" + std::to_string((second - 119) % 10);
    if (second < 16 && kScan[second]) return kScan[second];
    return "?";
}

}  // namespace

int main() {
    pc::host();  // the terminal first, so that the mode below is the display's
    const bool mono = mode() == 7;
    clear(0, 24, 0x07);

    text(0, 0, " Zenfold machine self-test ", mono ? 0x70 : 0x1F);
    text(0, 28, mono ? "mode 7 (monochrome)" : "mode 3 (colour)", 0x07);
    text(0, 50, "Esc twice or q quits", 0x0F);
    text(24, 50, "p prints a line", 0x07);

    // The character set, 32 codes a row.
    for (int code = 0; code < 256; ++code) put(2 + code / 32, 4 + (code % 32) * 2, code, 0x07);

    // Every box and block character, B0h-DFh, in several attributes.
    const int colour[] = {0x07, 0x1F, 0x4E, 0x70, 0x2A, 0x8C};
    const int monochrome[] = {0x07, 0x0F, 0x70, 0x01, 0x87, 0x09};
    const char* const label[] = {"07", "1F", "4E", "70", "2A", "8C"};
    const char* const mono_label[] = {"07", "0F", "70", "01", "87", "09"};
    for (int i = 0; i < 6; ++i) {
        const int attr = mono ? monochrome[i] : colour[i];
        text(11 + i, 0, std::string(mono ? mono_label[i] : label[i]) + "h", 0x07);
        for (int code = 0xB0; code <= 0xDF; ++code) put(11 + i, 4 + (code - 0xB0), code, attr);
    }

    // A box drawn the way the library's windows are.
    const int box = mono ? 0x0F : 0x1E;
    put(11, 56, 0xC9, box);
    put(11, 57, 0xCD, box, 20);
    put(11, 77, 0xBB, box);
    for (int r = 12; r < 16; ++r) {
        put(r, 56, 0xBA, box);
        put(r, 57, ' ', box, 20);
        put(r, 77, 0xBA, box);
    }
    put(16, 56, 0xC8, box);
    put(16, 57, 0xCD, box, 20);
    put(16, 77, 0xBC, box);
    text(13, 60, "window border", box);

    // The sixteen foregrounds and eight backgrounds.
    for (int c = 0; c < 16; ++c) put(18, 4 + c * 3, 0xDB, c, 2);
    for (int c = 0; c < 8; ++c) text(18, 54 + c * 3, std::to_string(c) + " ", c << 4 | 0x0F);

    text(20, 0, "Keys:", 0x07);
    text(22, 0, "Last key:", 0x07);
    gotoxy(24, 0);

    std::string history;
    bool esc = false;
    for (;;) {
        const int first = pc::getch();
        const int second = first == 0 ? pc::getch() : 0;
        const std::string code = first == 0 ? "0 " + std::to_string(second) : std::to_string(first);
        const std::string shown = code + " (" + name(first, second) + ")";
        history = code + "  " + history;
        if (history.size() > 74) history.resize(74);
        clear(20, 22, 0x07);
        text(20, 0, "Keys:", 0x07);
        text(20, 6, history, 0x07);
        text(22, 0, "Last key: " + shown, 0x0F);
        if (first == 'q' || (first == 27 && esc)) break;
        if (first == 'p') {
            for (const char* c = "Zenfold self-test printer line\r\n"; *c; ++c) {
                pc::Regs r;
                r.ah = 0x05;
                r.dl = static_cast<std::uint8_t>(*c);
                pc::int86(0x21, r);
            }
        }
        esc = first == 27;
        if (esc)
            text(23, 0, "Esc again quits.", 0x07);
        else
            clear(23, 23, 0x07);
        gotoxy(24, 0);
    }
    clear(0, 24, 0x07);
    gotoxy(0, 0);
    return 0;
}
