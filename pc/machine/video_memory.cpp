// Memory by segment: the adapter decodes one video segment, by mode; the
// BIOS data area is there for the keyboard's flags and buffer and the
// video and clock state; every other segment is conventional memory.
#include "pc/machine/machine.h"

namespace pc {

std::uint8_t* mk_fp(std::uint16_t segment, std::uint16_t offset) {
    ensure_host();
    Machine& m = machine();
    const std::uint16_t decoded = m.mode == 7 ? 0xB000 : 0xB800;
    // The BIOS data area, by its own segment or from segment 0.
    if (segment == 0x40 || (segment == 0 && offset >= 0x400)) {
        keyboard_flags();
        bios_data_sync(true);
        return m.bda.data() + (segment == 0x40 ? offset : offset - 0x400);
    }
    if (segment == decoded) return m.vram.data() + offset;
    if (segment == 0xB000 || segment == 0xB800) return m.unmapped.data() + offset;
    return low_memory(segment, offset);
}

}  // namespace pc

namespace pc {

bool far_address(const void* p, std::uint16_t* segment, std::uint16_t* offset) {
    ensure_host();
    Machine& m = machine();
    const auto* b = static_cast<const std::uint8_t*>(p);
    if (b >= m.vram.data() && b < m.vram.data() + m.vram.size()) {
        *segment = m.mode == 7 ? 0xB000 : 0xB800;
        *offset = static_cast<std::uint16_t>(b - m.vram.data());
        return true;
    }
    if (b >= m.unmapped.data() && b < m.unmapped.data() + m.unmapped.size()) {
        *segment = m.mode == 7 ? 0xB800 : 0xB000;
        *offset = static_cast<std::uint16_t>(b - m.unmapped.data());
        return true;
    }
    return low_memory_address(p, segment, offset);
}

}  // namespace pc
