// Placing the cursor straight through the BIOS, independent of the library.
#pragma once
#include "zenfold/pc/services.h"

inline void place_cursor(int row, int col) {
    pc::Regs r;
    r.ah = 0x02;
    r.bh = 0;
    r.dh = static_cast<std::uint8_t>(row);
    r.dl = static_cast<std::uint8_t>(col);
    pc::int86(0x10, r);
}
