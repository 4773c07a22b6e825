#include "pc/windows/key_records.h"

#include <windows.h>

#include "zenfold/pc/cp437.h"
#include "zenfold/pc/keys.h"

namespace pc::win {
namespace {

// A key's extended codes: alone, with Shift, with Ctrl, with Alt (0: none).
struct Extended {
    std::uint16_t vk;
    std::uint8_t plain, shift, ctrl, alt;
};

constexpr Extended kExtended[] = {
    {VK_F1, 0x3B, 0x54, 0x5E, 0x68},     {VK_F2, 0x3C, 0x55, 0x5F, 0x69},
    {VK_F3, 0x3D, 0x56, 0x60, 0x6A},     {VK_F4, 0x3E, 0x57, 0x61, 0x6B},
    {VK_F5, 0x3F, 0x58, 0x62, 0x6C},     {VK_F6, 0x40, 0x59, 0x63, 0x6D},
    {VK_F7, 0x41, 0x5A, 0x64, 0x6E},     {VK_F8, 0x42, 0x5B, 0x65, 0x6F},
    {VK_F9, 0x43, 0x5C, 0x66, 0x70},     {VK_F10, 0x44, 0x5D, 0x67, 0x71},
    {VK_F11, 0x85, 0x87, 0x89, 0x8B},    {VK_F12, 0x86, 0x88, 0x8A, 0x8C},
    {VK_HOME, 0x47, 0x47, 0x77, 0x97},   {VK_UP, 0x48, 0x48, 0x8D, 0x98},
    {VK_PRIOR, 0x49, 0x49, 0x84, 0x99},  {VK_LEFT, 0x4B, 0x4B, 0x73, 0x9B},
    {VK_RIGHT, 0x4D, 0x4D, 0x74, 0x9D},  {VK_END, 0x4F, 0x4F, 0x75, 0x9F},
    {VK_DOWN, 0x50, 0x50, 0x91, 0xA0},   {VK_NEXT, 0x51, 0x51, 0x76, 0xA1},
    {VK_INSERT, 0x52, 0x52, 0x92, 0xA2}, {VK_DELETE, 0x53, 0x53, 0x93, 0xA3},
};

void extended(std::deque<int>& out, int code) {
    out.push_back(key::kExtended);
    out.push_back(code);
}

// Alt with a key of the main block: the PC gives its scan code, with the
// top row's digits, minus and equals moved up to 78h-83h.
int alt_code(std::uint16_t scan) {
    if (scan >= 0x02 && scan <= 0x0D) return scan + 0x76;
    if ((scan >= 0x10 && scan <= 0x19) || (scan >= 0x1E && scan <= 0x26) ||
        (scan >= 0x2C && scan <= 0x32))
        return scan;
    return 0;
}

}  // namespace

void append_pc_key(const KeyRecord& k, std::deque<int>& out) {
    // A character typed as Alt and its number on the keypad comes with
    // Alt's release.
    if (!k.down && k.vk == VK_MENU && k.ch != 0) {
        if (const int code = k.ch < 128 ? k.ch : unicode_to_cp437(k.ch); code > 0)
            out.push_back(code);
        return;
    }
    if (!k.down) return;
    const bool shift = k.state & SHIFT_PRESSED;
    const bool ctrl = k.state & (LEFT_CTRL_PRESSED | RIGHT_CTRL_PRESSED);
    // AltGr arrives as Ctrl and Alt with a character: the character is meant.
    const bool alt = (k.state & (LEFT_ALT_PRESSED | RIGHT_ALT_PRESSED)) && !(ctrl && k.ch >= 32);
    for (const Extended& e : kExtended) {
        if (e.vk != k.vk) continue;
        const int code = alt ? e.alt : ctrl ? e.ctrl : shift ? e.shift : e.plain;
        if (code) extended(out, code);
        return;
    }
    if (k.vk == VK_TAB && shift) return extended(out, scan::kShiftTab);
    if (alt) {
        if (int code = alt_code(k.scan)) extended(out, code);
        return;
    }
    if (k.ch == 0) {
        if (ctrl && k.vk == '2') extended(out, scan::kCtrlAt);
        return;
    }
    if (k.ch < 128) {
        out.push_back(k.ch);
        return;
    }
    if (const int code = unicode_to_cp437(k.ch); code > 0) out.push_back(code);
}

}  // namespace pc::win
