// The three help texts of the bottom window.
#include "demo/demo.h"
#include "zenfold/screen.h"

namespace demo {
namespace {

const char* const helptexts[][3] = {
    {"From the main menu you can select the option you'd like",
     "by using the up and down arrow keys, space and backspace,",
     "or by hitting the first letter of the option's name."},
    {"", "Hit the enter key when you are ready to go on.", ""},
    {"", "Hit any key or wait for the program to continue.", ""},
};

}  // namespace

void showhelp(int set) {
    zf::wcls(helpwin);
    for (int row = 0; row < 3; ++row) zf::wcenter(helpwin, row, helptexts[set][row]);
}

}  // namespace demo
