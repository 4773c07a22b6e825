// One-key yes/no answers in a three-character field inside a window.
#include "input/field_look.h"
#include "pc/services.h"
#include "zenfold/input.h"
#include "zenfold/screen.h"

namespace zf {
namespace {

constexpr const char* kYes = "Yes";
constexpr const char* kNo = "No ";  // the blank covers the s of a "Yes"

// One key, an extended key read whole; 0 for an extended key, whose scan
// code is what lastkey keeps.
int read_key() {
    int key = pc::getch();
    set_lastkey(key);
    if (key == 0) set_lastkey(pc::getch());
    return key;
}

}  // namespace

int wgetyn(int w, int row, int col) {
    wgotoxy(w, row, col);
    vfill(field_char(), field_attr(), 3);
    for (;;) {
        int key = read_key();
        if (key == 'Y' || key == 'y') {
            vputs(kYes, field_attr());
            return 1;
        }
        if (key == 'N' || key == 'n') {
            vputs(kNo, field_attr());
            return 0;
        }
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
        int key = read_key();
        if (key == '\r') {
            vputs(shown, field_attr());
            return deflt;
        }
        if (key == 'Y' || key == 'y') {
            vputs(kYes, field_attr());
            return 1;
        }
        if (key == 'N' || key == 'n') {
            vputs(kNo, field_attr());
            return 0;
        }
        beep();
    }
}

}  // namespace zf
