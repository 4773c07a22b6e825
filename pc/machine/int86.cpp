// Software interrupts that do not take the inline video path.
#include "pc/machine/machine.h"

namespace pc {

void bios_video(Regs& r);
void bios_time(Regs& r);
void bios_print_screen();
void dos_call(Regs& r);

void detail::int86_other(int number, Regs& r) {
    ensure_host();
    if (number == 0x10) return bios_video(r);
    switch (number) {
        case 0x05:
            bios_print_screen();
            break;
        case 0x16:
            bios_keyboard(r);
            break;
        case 0x1A:
            bios_time(r);
            break;
        case 0x21:
            dos_call(r);
            break;
        case 0x33:
            bios_mouse(r);
            break;
        default:
            break;  // no handler: an IRET
    }
}

}  // namespace pc
