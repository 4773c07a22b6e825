// Every key and combination of the PC's enhanced keyboard, once: its name,
// what an xterm-style terminal sends for it, the browser's key event, and
// the keystroke the keyboard BIOS stores. The terminal's decoder, the
// keyboard BIOS, the browser page's test and the manual's key table all
// read this one table.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace pc {

// Modifier bits, as the browser's event and the key's name give them.
inline constexpr int kModShift = 1, kModCtrl = 2, kModAlt = 4;

struct KeyRow {
    std::string name;      // "Ctrl-F1", "a", "Keypad 5"
    std::string terminal;  // xterm's bytes with no special modes; empty: none of its own
    std::string code;      // KeyboardEvent.code
    std::string key;       // KeyboardEvent.key
    int mods = 0;          // kModShift | kModCtrl | kModAlt
    std::uint16_t bios;    // INT 16h function 10h: scan code << 8 | character
};

// The table, plain keys before their combinations, so that the first row
// with a given terminal sequence or console bytes is the usual key.
const std::vector<KeyRow>& key_table();

// What console input (getch) gives for a keystroke: the character, or 0
// and the scan code for a key with none (character 0, or E0h of a grey key).
std::vector<int> console_bytes(std::uint16_t bios);
// The keystroke INT 16h function 00h gives for it: grey keys as the older
// keyboard's, and -1 for keys that keyboard did not have (F11, Alt-arrows...).
int compatible_word(std::uint16_t bios);
// The first row that gives these console bytes, or null.
const KeyRow* row_for_bytes(int first, int second);
// The row of xterm's bytes for a key, or null.
const KeyRow* row_for_terminal(const std::string& bytes);
// The row of a key (its name without modifiers, as in the table) with
// these modifiers, or null.
const KeyRow* row_for_key(const std::string& base, int mods);

}  // namespace pc
