// The old compilers' BIOS routines: keys as BIOS words, the printer, and
// the tick count since midnight.
#include "capi/guard.h"
#include "dos/dos_api.h"
#include "dos/key_bytes.h"
#include "zenfold/pc/services.h"

using zf::capi::guarded;

namespace {

constexpr int kPrinterReady = 0x90;  // selected, not busy

int read_key_word() {
    const int first = zf::dos::next_key_byte();
    const int second = first == 0 ? zf::dos::next_key_byte() : -1;
    return zf::dos::bios_key_word(first, second);
}

// The next key's word without taking it; 0 when none waits.
int peek_key_word() {
    if (!zf::dos::key_byte_waiting()) return 0;
    const int first = zf::dos::next_key_byte();
    const int second = first == 0 ? zf::dos::next_key_byte() : -1;
    zf::dos::unread_key_bytes(first, second);
    const int word = zf::dos::bios_key_word(first, second);
    return word != 0 ? word : 0x0300;  // Ctrl-@ reads as 0300h; never 0 for a key
}

int keyboard(unsigned cmd) {
    switch (cmd) {
        case 0x00:
        case 0x10:
            return read_key_word();
        case 0x01:
        case 0x11:
            return peek_key_word();
        case 0x02:
        case 0x12:
            return static_cast<unsigned char>(zfdos_peekb(0x40, 0x17)) |
                   (cmd == 0x12 ? static_cast<unsigned char>(zfdos_peekb(0x40, 0x18)) << 8 : 0);
        default:
            return 0;
    }
}

int printer(unsigned cmd, unsigned byte) {
    if (cmd == 0) {
        guarded([&] {
            pc::Regs r;
            r.ah = 0x05;
            r.dl = static_cast<std::uint8_t>(byte);
            pc::int86(0x21, r);
        });
    }
    return kPrinterReady;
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

// The clock is the host's: setting it is ignored.
long zfdos_biostime(int cmd, long newtime) {
    (void)newtime;
    if (cmd != 0) return 0;
    return guarded([] {
        pc::Regs r;
        pc::int86(0x1A, r);
        return static_cast<long>(static_cast<unsigned long>(r.cx()) << 16 | r.dx());
    });
}

unsigned zfdos_bios_timeofday(unsigned cmd, long* ticks) {
    if (cmd != _TIME_GETCLOCK || !ticks) return 0;
    return guarded([&] {
        pc::Regs r;
        pc::int86(0x1A, r);
        *ticks = static_cast<long>(static_cast<unsigned long>(r.cx()) << 16 | r.dx());
        return static_cast<unsigned>(r.al);
    });
}

}  // extern "C"
