// Memory by segment: the adapter decodes one segment, by mode, and the
// BIOS data area is there for the keyboard's flags and buffer.
#include "pc/machine/machine.h"

namespace pc {

std::uint8_t* mk_fp(std::uint16_t segment, std::uint16_t offset) {
    ensure_host();
    Machine& m = machine();
    const std::uint16_t decoded = m.mode == 7 ? 0xB000 : 0xB800;
    // The BIOS data area, by its own segment or from segment 0.
    if (segment == 0x40 || (segment == 0 && offset >= 0x400)) {
        keyboard_flags();
        return m.bda.data() + (segment == 0x40 ? offset : offset - 0x400);
    }
    return (segment == decoded ? m.vram.data() : m.unmapped.data()) + offset;
}

}  // namespace pc
