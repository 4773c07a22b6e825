// BIOS int 05h: the text screen to the printer.
#include "pc/machine/machine.h"
#include "zenfold/pc/text_screen.h"

namespace pc {

// Print screen: the text screen row by row, each row's 80 codes and CR LF.
void bios_print_screen() {
    Machine& m = machine();
    Devices& h = host();
    for (int row = 0; row < kScreenRows; ++row) {
        for (int col = 0; col < kScreenColumns; ++col) h.printer(m.vram[row * kRowBytes + col * 2]);
        h.printer('\r');
        h.printer('\n');
    }
}

}  // namespace pc
