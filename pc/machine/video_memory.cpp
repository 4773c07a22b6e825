// Video memory by segment: the adapter decodes one segment, by mode.
#include "pc/machine/machine.h"

namespace pc {

std::uint8_t* mk_fp(std::uint16_t segment, std::uint16_t offset) {
    ensure_host();
    Machine& m = machine();
    const std::uint16_t decoded = m.mode == 7 ? 0xB000 : 0xB800;
    return (segment == decoded ? m.vram.data() : m.unmapped.data()) + offset;
}

}  // namespace pc
