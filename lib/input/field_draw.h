// Mechanics shared by the input fields: reading a key, drawing the empty
// field and moving along it.
#pragma once
#include "common/key_input.h"

namespace zf::field {

// Text buffer of every field: 79 characters and the terminating zero.
inline constexpr int kTextMax = 79;

// Reads one key whole and records it as the last key (an extended key as
// its scan code).
internal::Key read_key();

// Waits for a key or the mouse. A left press on the field's cells (from
// screen row `row`, column `col`, `width` long) gives its cell in `at`;
// true when the mouse was what came (`at` -1 for a press elsewhere), false
// when a key is waiting to be read.
bool mouse_in_field(int row, int col, int width, int* at);

bool is_digit_key(int key);
bool is_print_key(int key);

// The empty field, with the cursor left on its first cell.
void draw_empty(int w, int row, int col, int width);

// Writes a typed character and moves the cursor one cell right.
void put_char(int key);

// One column left through standard output, erasing nothing.
void cursor_left();

// Backspace at the end of the text: the last cell gets the fill character
// and the cursor stays on it.
void erase_last(int* length);

// The loop of the integer and simple string fields. With a default (shown
// only on screen), Enter takes an empty field; without, it beeps. Returns the
// length of the typed text, which is terminated in text[kTextMax + 1].
int simple_field(int w, int row, int col, int width, bool digits, const char* shown_default,
                 char* text);

}  // namespace zf::field
