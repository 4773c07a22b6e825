// The DOS functions the library and its programs call.
#include "pc/machine/machine.h"

namespace pc {

void dos_get_date(Regs& r);
void dos_get_time(Regs& r);
void dos_set_date(Regs& r);
void dos_set_time(Regs& r);
void dos_console_call(Regs& r);

void dos_call(Regs& r) {
    r.carry = false;
    switch (r.ah) {
        case 0x05:
            host().printer(r.dl);
            break;
        case 0x06:
            if (r.dl != 0xFF) {
                console_out(r.dl);
            } else {
                // Direct console input: AL = 0 when no key is waiting.
                r.al = kbhit() ? static_cast<std::uint8_t>(getch()) : 0;
            }
            break;
        case 0x07:
            r.al = static_cast<std::uint8_t>(getch());
            break;
        case 0x08:
            r.al = static_cast<std::uint8_t>(dos_console_key());
            break;
        case 0x0B:
            r.al = kbhit() ? 0xFF : 0x00;
            break;
        case 0x19:
            r.al = 2;
            break;  // C:
        case 0x1A:
            machine().dta = static_cast<std::uint8_t*>(r.far);
            break;
        case 0x2A:
            dos_get_date(r);
            break;
        case 0x2B:
            dos_set_date(r);
            break;
        case 0x2C:
            dos_get_time(r);
            break;
        case 0x2D:
            dos_set_time(r);
            break;
        case 0x25:
            dos_set_vector(r);
            break;
        case 0x35:
            dos_get_vector(r);
            break;
        case 0x33:
            dos_break_flag(r);
            break;
        case 0x44:
            // IOCTL get device information, for standard output only: a
            // console device (80D3h) or a file on C: (0002h).
            if (r.al == 0x00 && r.bx() == 1) {
                r.set_dx(host().stdout_is_console() ? 0x80D3 : 0x0002);
            } else {
                r.carry = true;
                r.set_ax(r.al == 0x00 ? 6 : 1);  // invalid handle, invalid function
            }
            break;
        case 0x4E:
            dos_find_first(r);
            break;
        case 0x4F:
            dos_find_next(r);
            break;
        default:
            dos_console_call(r);  // the rest, and invalid function for any other
            break;
    }
}

}  // namespace pc
