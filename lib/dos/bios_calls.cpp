// The old compilers' BIOS routines over the machine's: keys as BIOS words,
// the printer, and the tick count since midnight.
#include "capi/guard.h"
#include "dos/clock_look.h"
#include "dos/dos_api.h"
#include "dos/video_alias.h"
#include "zenfold/pc/services.h"

using zf::capi::guarded;

namespace {

// Int 16h: 00h and 10h wait, 01h and 11h look (0 when no key waits),
// 02h and 12h give the shift flags. Like every key look of these
// routines, it shows what the program wrote through a numeric far pointer
// and takes the cursor it set in the data area.
int keyboard(unsigned cmd) {
    if (cmd > 0x12 || (cmd > 0x02 && cmd < 0x10)) return 0;
    return guarded([&] {
        zf::dos::video_alias_step();
        pc::bios_data_sync(false);
        pc::Regs r;
        r.ah = static_cast<std::uint8_t>(cmd);
        pc::int86(0x16, r);
        if (cmd == 0x01 || cmd == 0x11) return r.zero ? 0 : static_cast<int>(r.ax());
        if (cmd == 0x02) return static_cast<int>(r.al);
        return static_cast<int>(r.ax());
    });
}

// Int 17h: 00h prints, 01h starts the printer, 02h gives its status.
int printer(unsigned cmd, unsigned byte) {
    if (cmd > 0x02) return 0x90;  // as every other command
    return guarded([&] {
        pc::Regs r;
        r.ah = static_cast<std::uint8_t>(cmd);
        r.al = static_cast<std::uint8_t>(byte);
        pc::int86(0x17, r);
        return static_cast<int>(r.ah);
    });
}

// Int 11h or 12h: the word in AX.
int bios_word(int number) {
    return guarded([&] {
        pc::Regs r;
        pc::int86(number, r);
        return static_cast<int>(r.ax());
    });
}

// Int 1Ah 01h.
void set_ticks(long ticks) {
    guarded([&] {
        pc::Regs r;
        r.ah = 0x01;
        r.set_cx(static_cast<std::uint16_t>(static_cast<unsigned long>(ticks) >> 16));
        r.set_dx(static_cast<std::uint16_t>(ticks & 0xFFFF));
        pc::int86(0x1A, r);
    });
}

}  // namespace

extern "C" {

int zfdos_bioskey(int cmd) {
    return keyboard(static_cast<unsigned>(cmd));
}

unsigned zfdos_bios_keybrd(unsigned cmd) {
    return static_cast<unsigned>(keyboard(cmd));
}

int zfdos_biosprint(int cmd, int byte, int port) {
    (void)port;  // every port is the one printer
    return printer(static_cast<unsigned>(cmd), static_cast<unsigned>(byte));
}

unsigned zfdos_bios_printer(unsigned cmd, unsigned port, unsigned byte) {
    (void)port;
    return static_cast<unsigned>(printer(cmd, byte));
}

// Setting the ticks since midnight moves the machine's clock, not the host's.
long zfdos_biostime(int cmd, long newtime) {
    if (cmd == 1) {
        set_ticks(newtime);
        return 0;
    }
    if (cmd != 0) return 0;
    return guarded([] {
        pc::Regs r;
        pc::int86(0x1A, r);
        const std::uint32_t ticks = static_cast<std::uint32_t>(r.cx()) << 16 | r.dx();
        zf::dos::clock_read(0x1A, ticks);
        return static_cast<long>(ticks);
    });
}

unsigned zfdos_bios_timeofday(unsigned cmd, long* ticks) {
    if (cmd == _TIME_SETCLOCK && ticks) set_ticks(*ticks);
    if (cmd != _TIME_GETCLOCK || !ticks) return 0;
    return guarded([&] {
        pc::Regs r;
        pc::int86(0x1A, r);
        *ticks = static_cast<long>(static_cast<unsigned long>(r.cx()) << 16 | r.dx());
        zf::dos::clock_read(0x1A, static_cast<std::uint32_t>(*ticks));
        return static_cast<unsigned>(r.al);
    });
}

int zfdos_biosequip(void) {
    return bios_word(0x11);
}

unsigned zfdos_bios_equiplist(void) {
    return static_cast<unsigned>(bios_word(0x11));
}

int zfdos_biosmemory(void) {
    return bios_word(0x12);
}

unsigned zfdos_bios_memsize(void) {
    return static_cast<unsigned>(bios_word(0x12));
}

}  // extern "C"
