// The key bytes the console and BIOS routines share: those the machine
// gives, after any a routine took early (bioskey(1) looks by reading) or
// ungetch pushed back.
#pragma once

namespace zf::dos {

int next_key_byte();
bool key_byte_waiting();
// Given back, to be read first.
void unread_key_bytes(int first, int second = -1);
bool has_unread_bytes();

// The BIOS word of a key: scan code high, character low.
int bios_key_word(int first, int second);

}  // namespace zf::dos
