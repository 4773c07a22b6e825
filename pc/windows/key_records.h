// Console key records to the PC's key bytes: the console hands over the
// key's scan code, its character and the state of Shift, Ctrl and Alt,
// which is what the PC's keyboard BIOS made its codes from.
#pragma once
#include <cstdint>
#include <deque>

namespace pc::win {

struct KeyRecord {
    bool down = true;
    std::uint16_t vk = 0;     // virtual-key code
    std::uint16_t scan = 0;   // the keyboard's scan code
    char16_t ch = 0;          // the character, 0 for none
    std::uint32_t state = 0;  // the console's control-key state bits
};

// Appends the record's PC key bytes (a character code, or 0 and an
// extended scan code) to `out`; a key the PC has no code for adds nothing.
void append_pc_key(const KeyRecord& k, std::deque<int>& out);

}  // namespace pc::win
