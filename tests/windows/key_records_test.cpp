// Console key records to PC key codes: the whole key table, with each
// modifier, as the keyboard BIOS gives them.
#include "pc/windows/key_records.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <deque>
#include <vector>

namespace {

using pc::win::KeyRecord;

std::vector<int> codes(const KeyRecord& k) {
    std::deque<int> out;
    pc::win::append_pc_key(k, out);
    return {out.begin(), out.end()};
}

constexpr std::uint32_t kShift = SHIFT_PRESSED, kCtrl = LEFT_CTRL_PRESSED, kAlt = LEFT_ALT_PRESSED;

struct Case {
    const char* what;
    KeyRecord key;
    std::vector<int> want;
};

TEST(KeyRecords, GiveThePcCodes) {
    const Case cases[] = {
        {"a", {true, 'A', 0x1E, u'a', 0}, {'a'}},
        {"Shift-A", {true, 'A', 0x1E, u'A', kShift}, {'A'}},
        {"Ctrl-A", {true, 'A', 0x1E, 1, kCtrl}, {1}},
        {"Enter", {true, VK_RETURN, 0x1C, u'\r', 0}, {13}},
        {"Esc", {true, VK_ESCAPE, 0x01, 27, 0}, {27}},
        {"Backspace", {true, VK_BACK, 0x0E, 8, 0}, {8}},
        {"Tab", {true, VK_TAB, 0x0F, u'\t', 0}, {9}},
        {"Shift-Tab", {true, VK_TAB, 0x0F, u'\t', kShift}, {0, 15}},
        {"F1", {true, VK_F1, 0x3B, 0, 0}, {0, 0x3B}},
        {"Shift-F1", {true, VK_F1, 0x3B, 0, kShift}, {0, 0x54}},
        {"Ctrl-F1", {true, VK_F1, 0x3B, 0, RIGHT_CTRL_PRESSED}, {0, 0x5E}},
        {"Alt-F1", {true, VK_F1, 0x3B, 0, kAlt}, {0, 0x68}},
        {"F10", {true, VK_F10, 0x44, 0, 0}, {0, 0x44}},
        {"Alt-F10", {true, VK_F10, 0x44, 0, RIGHT_ALT_PRESSED}, {0, 0x71}},
        {"F11", {true, VK_F11, 0x57, 0, 0}, {0, 0x85}},
        {"Shift-F12", {true, VK_F12, 0x58, 0, kShift}, {0, 0x88}},
        {"Up", {true, VK_UP, 0x48, 0, ENHANCED_KEY}, {0, 0x48}},
        {"Ctrl-Left", {true, VK_LEFT, 0x4B, 0, kCtrl | ENHANCED_KEY}, {0, 0x73}},
        {"Alt-Down", {true, VK_DOWN, 0x50, 0, kAlt}, {0, 0xA0}},
        {"Ctrl-PgUp", {true, VK_PRIOR, 0x49, 0, kCtrl}, {0, 0x84}},
        {"End", {true, VK_END, 0x4F, 0, 0}, {0, 0x4F}},
        {"Del", {true, VK_DELETE, 0x53, 0, 0}, {0, 0x53}},
        {"Ins", {true, VK_INSERT, 0x52, 0, 0}, {0, 0x52}},
        {"Alt-X", {true, 'X', 0x2D, u'x', kAlt}, {0, 45}},
        {"Alt-Q", {true, 'Q', 0x10, u'q', kAlt}, {0, 16}},
        {"Alt-1", {true, '1', 0x02, u'1', kAlt}, {0, 120}},
        {"Alt-0", {true, '0', 0x0B, u'0', kAlt}, {0, 129}},
        {"Alt-=", {true, VK_OEM_PLUS, 0x0D, u'=', kAlt}, {0, 131}},
        {"Ctrl-@", {true, '2', 0x03, 0, kCtrl}, {0, 3}},
        // AltGr (Ctrl and Alt) with a character types the character.
        {"AltGr-Q on a German layout", {true, 'Q', 0x10, u'@', kCtrl | RIGHT_ALT_PRESSED}, {'@'}},
        {"e acute", {true, 0xDE, 0x28, u'\u00E9', 0}, {0x82}},
        {"a box corner", {true, 0, 0, u'\u2554', 0}, {0xC9}},
        {"no code page 437 glyph", {true, 0, 0, u'\u20AC', 0}, {}},
        {"Shift alone", {true, VK_SHIFT, 0x2A, 0, kShift}, {}},
        {"a release", {false, 'A', 0x1E, u'a', 0}, {}},
        {"Alt and 130 on the keypad", {false, VK_MENU, 0x38, u'\u00E9', 0}, {0x82}},
        {"Alt released alone", {false, VK_MENU, 0x38, 0, 0}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(codes(c.key), c.want) << c.what;
}

}  // namespace
