// BIOS int 05h, the text screen to the printer, and int 17h, the printer.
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

// 00h prints AL, 01h starts the printer, 02h reads its status; each gives
// AH 90h, selected and not busy, for every port (DX): the host's printer
// takes every byte, or asks DOS's question when it cannot.
void bios_printer(Regs& r) {
    if (r.ah > 0x02) return;
    if (r.ah == 0x00) host().printer(r.al);
    r.ah = 0x90;
}

}  // namespace pc
