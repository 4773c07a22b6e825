// One-key yes/no answers in a three-character field inside a window.
#include "input/field_draw.h"
#include "input/field_look.h"
#include "zenfold/input.h"
#include "zenfold/pc/keys.h"
#include "zenfold/screen.h"

namespace zf {
namespace {

constexpr const char* kYes = "Yes";
constexpr const char* kNo = "No ";  // the blank covers the s of a "Yes"

// One key's character code; 0 for an extended key, whose scan code is what
// lastkey keeps.
int read_code() {
    const internal::Key k = field::read_key();
    return k.extended ? pc::key::kExtended : k.code;
}

// Writes the answer of a Y or N key and returns 1 or 0; -1 for any other.
int answer(int key) {
    if (key == 'Y' || key == 'y') {
        vputs(kYes, field_attr());
        return 1;
    }
    if (key == 'N' || key == 'n') {
        vputs(kNo, field_attr());
        return 0;
    }
    return -1;
}

}  // namespace

int wgetyn(int w, int row, int col) {
    wgotoxy(w, row, col);
    vfill(field_char(), field_attr(), 3);
    for (;;) {
        const int yes = answer(read_code());
        if (yes != -1) return yes;
        beep();
    }
}

int wgetynd(int w, int row, int col, int deflt) {
    wgotoxy(w, row, col);
    int r, c;
    getxy(&r, &c);
    const char* shown = deflt ? kYes : kNo;
    vputs(shown, field_attr());
    for (;;) {
        gotoxy(r, c);
        // A click on the answer shown takes it, as Enter does.
        if (int at; field::mouse_in_field(r, c, 3, &at)) {
            if (at >= 0) {
                vputs(shown, field_attr());
                return deflt;
            }
            continue;
        }
        const int key = read_code();
        if (key == pc::key::kEnter) {
            vputs(shown, field_attr());
            return deflt;
        }
        const int yes = answer(key);
        if (yes != -1) return yes;
        beep();
    }
}

}  // namespace zf
