// The fast path of the services that window text calls most: int 10h
// functions 02h, 03h and 09h (three calls for every character), the status
// port and the interrupt flag (read and set for every row a
// retrace-synchronised copy makes). Out of line the calls cost more than
// the work they do, so the library's video layer compiles them inline from
// here; this folder is the one part of the machine on the library's include
// path, and nothing here is installed: a program reaches the same code
// through the calls in zenfold/pc/services.h, so this state's layout is no
// part of the ABI.
#pragma once
#include <cstdint>

#include "zenfold/pc/services.h"
#include "zenfold/pc/text_screen.h"

namespace pc::detail {

struct FastVideo {
    std::uint8_t* page = nullptr;  // the 4000 shown bytes; null until a host is installed
    // Byte values, each in a word of its own: the byte stores of one call
    // and the loads of the next then never overlap in part, which would
    // stall every load until the stores retire.
    int row = 0, col = 0;
    int start = 6, end = 7;  // cursor type
};
extern FastVideo fast_video;

struct FastPorts {
    unsigned status_reads = 0;  // 3DAh: retrace bits toggle per read
    bool interrupts = true;
};
extern FastPorts fast_ports;

void int86_other(int number, Regs& r);
std::uint8_t inp_other(std::uint16_t port);

}  // namespace pc::detail

namespace pc::fast {

// Int 10h function 09h: CX copies of AL in attribute BL from the cursor on,
// row after row, never past the last cell; the cursor stays.
inline void video_write(const Regs& r) {
    detail::FastVideo& v = detail::fast_video;
    int at = v.row * kScreenColumns + v.col;
    for (int n = r.cx(); n > 0 && at < kScreenColumns * kScreenRows; --n, ++at) {
        v.page[2 * at] = r.al;
        v.page[2 * at + 1] = r.bl;
    }
}

inline void int86(int number, Regs& r) {
    detail::FastVideo& v = detail::fast_video;
    if (number == 0x10 && v.page != nullptr) {
        if (r.ah == 0x03) {
            r.dh = static_cast<std::uint8_t>(v.row);
            r.dl = static_cast<std::uint8_t>(v.col);
            r.ch = static_cast<std::uint8_t>(v.start);
            r.cl = static_cast<std::uint8_t>(v.end);
            return;
        }
        if (r.ah == 0x09) return video_write(r);
        if (r.ah == 0x02) {
            if (r.bh == 0) v.row = r.dh, v.col = r.dl;
            return;
        }
    }
    // Through a copy, so that the caller's registers never have their
    // address taken and can live in machine registers on the inline path.
    Regs copy = r;
    detail::int86_other(number, copy);
    r = copy;
}

inline std::uint8_t inp(std::uint16_t port) {
    if (port == 0x3DA) return (++detail::fast_ports.status_reads & 1) ? 0x09 : 0x00;
    return detail::inp_other(port);
}

inline void disable() {
    detail::fast_ports.interrupts = false;
}

inline void enable() {
    detail::fast_ports.interrupts = true;
}

}  // namespace pc::fast
