// The old-compiler headers for the tests, after everything else, so that
// their bare names (read, window, inp) rename nothing in gtest.
#pragma once
#include <gtest/gtest.h>
#include <zenfold/pc/headless.h>

#include <string>

#include "zenfold/dos/bios.h"
#include "zenfold/dos/conio.h"
#include "zenfold/dos/dir.h"
#include "zenfold/dos/dos.h"
#include "zenfold/dos/stdio.h"

// The BIOS data area as words and bytes.
inline unsigned bda_word(unsigned offset) {
    return static_cast<unsigned short>(peek(0x40, offset));
}
inline unsigned bda_byte(unsigned offset) {
    return static_cast<unsigned char>(peekb(0x40, offset));
}

// Column c of row r, 1-based as conio counts.
inline pc::Cell at(int x, int y) {
    return pc::headless().cell(y - 1, x - 1);
}
