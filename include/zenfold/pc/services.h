// The services of the emulated PC that the library and its programs call:
// software interrupts with registers, video memory by segment, I/O ports,
// the interrupt flag, and the C library's heap as DOS gives it. The console
// routines are in console.h.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "zenfold/pc/text_screen.h"

// Exported from the shared library, which hides everything else.
#pragma GCC visibility push(default)

namespace pc {

// Registers of a software interrupt. `far` carries the one pointer argument
// a service takes (DS:DX for DOS strings and the disk transfer area).
struct Regs {
    std::uint8_t al = 0, ah = 0, bl = 0, bh = 0, cl = 0, ch = 0, dl = 0, dh = 0;
    bool carry = false;
    bool zero = false;  // the zero flag: int 16h 01h and 11h set it when no key waits
    void* far = nullptr;

    std::uint16_t ax() const { return static_cast<std::uint16_t>(al | ah << 8); }
    std::uint16_t bx() const { return static_cast<std::uint16_t>(bl | bh << 8); }
    std::uint16_t cx() const { return static_cast<std::uint16_t>(cl | ch << 8); }
    std::uint16_t dx() const { return static_cast<std::uint16_t>(dl | dh << 8); }
    void set_ax(std::uint16_t v) { al = v & 0xFF, ah = v >> 8; }
    void set_bx(std::uint16_t v) { bl = v & 0xFF, bh = v >> 8; }
    void set_cx(std::uint16_t v) { cl = v & 0xFF, ch = v >> 8; }
    void set_dx(std::uint16_t v) { dl = v & 0xFF, dh = v >> 8; }
};

// Software interrupt: 05h print screen, 10h video, 16h keyboard, 1Ah time of
// day, 21h DOS, 33h mouse.
void int86(int number, Regs& r);

// Video memory: B800h (colour modes) or B000h (mode 7) and an offset.
// The segment the adapter does not decode reads and writes a scratch area
// that is never shown. Segment 40h (or 0 from offset 400h) is the BIOS
// data area: the keyboard's shift flags at 17h and 18h and its buffer of
// keystrokes (head at 1Ah, tail at 1Ch, 1Eh to 3Dh), and the video and
// clock state kept in step with the machine. Any other segment is
// conventional memory.
std::uint8_t* mk_fp(std::uint16_t segment, std::uint16_t offset);
// The segment and offset of a pointer mk_fp gave; false for any other.
bool far_address(const void* p, std::uint16_t* segment, std::uint16_t* offset);
// The BIOS data area written from the machine, after taking what a
// program wrote there (the cursor, its shape, a drained key buffer).
// `full` also reads the clock and looks whether a key waits, which a host
// may record: for a program's own look at the area.
void bios_data_sync(bool full);
// The key buffer's head and tail after a routine learnt whether a key
// waits, so that no second look is needed.
void bios_data_keys(bool waiting);

// A port's value. The status port 3DAh toggles its display-enable and
// vertical-retrace bits with every read, so each wait for a retrace edge
// ends at once.
std::uint8_t inp(std::uint16_t port);
void outp(std::uint16_t port, std::uint8_t value);

// The interrupt flag: one thread, so nothing is held off but the timer and
// break handlers a program set (INT 21h 25h), not called while it is clear.
void disable();
void enable();

// Program time in microseconds, as the host keeps it (virtual when headless,
// where it passes while the keyboard is polled with no key waiting).
std::int64_t program_us();

// The host file a DOS path on drive C: names (any case, relative to the
// current directory of C:); empty when the path leaves the drive.
std::string dos_host_file(const char* dos_path);

// The C library's heap. Blocks are malloc'ed, so std::free releases them.
void* halloc(std::size_t bytes);
void hfree(void* block);

}  // namespace pc

#pragma GCC visibility pop
