// The C library's console input and standard output over the host.
#include "pc/machine/machine.h"

namespace pc {

int getch() {
    return host().read_key();
}

int kbhit() {
    return host().key_waiting() ? 1 : 0;
}

void stdout_putc(int ch) {
    Devices& h = host();
    const auto byte = static_cast<std::uint8_t>(ch);
    if (h.stdout_is_console())
        console_out(byte);
    else
        h.stdout_byte(byte);
}

}  // namespace pc
