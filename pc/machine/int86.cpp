// Software interrupts: the fast path of fast_services.h, then the rest.
#include "pc/machine/machine.h"

namespace pc {

void bios_video(Regs& r);
void bios_time(Regs& r);
void bios_print_screen();
void bios_printer(Regs& r);
void dos_call(Regs& r);

namespace {

// INT 11h and 12h: the equipment word and the memory's KiB, as the data
// area holds them.
void bios_word(Regs& r, std::uint16_t offset) {
    const std::uint8_t* b = low_memory(0x40, offset);
    r.set_ax(static_cast<std::uint16_t>(b[0] | b[1] << 8));
}

}  // namespace

void detail::int86_other(int number, Regs& r) {
    ensure_host();
    if (number == 0x10) return bios_video(r);
    switch (number) {
        case 0x05:
            bios_print_screen();
            break;
        case 0x11:
            bios_word(r, 0x10);
            break;
        case 0x12:
            bios_word(r, 0x13);
            break;
        case 0x16:
            bios_keyboard(r);
            break;
        case 0x17:
            bios_printer(r);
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

void int86(int number, Regs& r) {
    fast::int86(number, r);
}

}  // namespace pc
