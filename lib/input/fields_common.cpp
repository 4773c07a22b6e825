// The mechanics the input fields share: reading and judging keys, drawing
// the field, and the loop of the integer and simple string fields.
#include <algorithm>

#include "input/field_draw.h"
#include "input/field_look.h"
#include "zenfold/input.h"
#include "zenfold/pc/console.h"
#include "zenfold/pc/keys.h"
#include "zenfold/pc/services.h"
#include "zenfold/screen.h"

namespace zf::field {

internal::Key read_key() {
    const internal::Key k = internal::read_key();
    set_lastkey(k.code);
    return k;
}

bool mouse_in_field(int row, int col, int width, int* at) {
    if (!pc::mouse_waiting() && pc::wait_input()) return false;
    const internal::Pointer p = internal::read_pointer();
    const bool on = p.pressed && p.row == row && p.col >= col && p.col < col + width;
    *at = on ? p.col - col : -1;
    return true;
}

bool is_digit_key(int key) {
    return key >= '0' && key <= '9';
}

bool is_print_key(int key) {
    return key >= pc::key::kSpace && key <= '~';
}

void draw_empty(int w, int row, int col, int width) {
    wgotoxy(w, row, col);
    vfill(field_char(), field_attr(), width);
}

void put_char(int key) {
    vputc(key, field_attr());
}

void cursor_left() {
    // Standard output may be redirected, and the field's cursor must still
    // move on the screen, so the backspace goes to the console itself. The
    // host is asked about standard output once all the same, as writing it
    // there asks, so that a run recorded before replays as it did.
    pc::Regs r;
    r.set_ax(0x4400);
    r.set_bx(1);
    pc::int86(0x21, r);
    r.ah = 0x06;
    r.dl = pc::key::kBackspace;
    pc::int86(0x21, r);
}

void erase_last(int* length) {
    --*length;
    cursor_left();
    vcell(field_char(), field_attr());
}

int simple_field(int w, int row, int col, int width, bool digits, const char* shown_default,
                 char* text) {
    const int room = std::min(width, kTextMax);
    draw_empty(w, row, col, width);
    if (shown_default) {
        vputs(shown_default, field_attr());
        wgotoxy(w, row, col);
    }
    int length = 0;
    for (;;) {
        const auto [key, extended] = read_key();
        if (extended) {
            beep();
            continue;
        }
        if (key == pc::key::kEnter) {
            if (length > 0 || shown_default) break;
            beep();
            continue;
        }
        if (key != pc::key::kBackspace && !(digits ? is_digit_key(key) : is_print_key(key))) {
            beep();
            continue;
        }
        // The first key typed wipes the shown default, and so does every
        // key once the text has been erased back to nothing.
        if (shown_default && length == 0) draw_empty(w, row, col, width);
        if (key == pc::key::kBackspace) {
            if (length > 0)
                erase_last(&length);
            else
                beep();
        } else if (length < room) {
            text[length++] = static_cast<char>(key);
            put_char(key);
        } else {
            beep();
        }
    }
    text[length] = '\0';
    return length;
}

}  // namespace zf::field

namespace zf {

void wfield(int w, int row, int col, int width) {
    field::draw_empty(w, row, col, width);
}

}  // namespace zf
