// The keyboard-input module's shared appearance and last key, used by the
// yes/no queries and the input fields alike.
#pragma once

namespace zf {

// The attribute of every empty field, typed character and answer (low byte).
int field_attr();

// The character that fills a field's empty cells (low byte).
int field_char();

// Records a key code read by a query or field, before it is judged; an
// extended key as its scan code.
void set_lastkey(int key);

// The last key code recorded with set_lastkey (0 before any).
int lastkey_value();

}  // namespace zf
