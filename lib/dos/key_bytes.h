// The console routines' key bytes: those the machine gives, after any
// ungetch pushed back.
#pragma once

namespace zf::dos {

int next_key_byte();
bool key_byte_waiting();
// Given back, to be read first.
void unread_key_bytes(int first, int second = -1);
bool has_unread_bytes();

}  // namespace zf::dos
