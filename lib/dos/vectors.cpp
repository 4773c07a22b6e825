// Interrupt vectors for programs of the old compilers: getvect and setvect
// (and the _dos_ spellings) over INT 21h 25h and 35h. The machine calls a
// program's timer (1Ch) and break (1Bh, 23h) handlers where program time
// passes, through the gate here, which keeps the pseudo-registers as an
// interrupt function does and the video mapping in step. Ctrl-C on the
// terminal is a signal: while a break handler is set it presses Ctrl-Break
// instead of ending the program. At exit the gate shuts, so a handler
// left set is never called once the library is going.
#include "dos/vectors.h"

#include <array>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "capi/guard.h"
#include "common/module_reset.h"
#include "dos/dos_api.h"
#include "dos/video_alias.h"
#include "interrupt_gate.h"
#include "zenfold/pc/services.h"

using zf::capi::guarded;

namespace zf::dos {
namespace {

using Handler = void (*)(void);
using SignalAction = void (*)(int);

constexpr unsigned kRomSegment = 0xF000, kRomOffset = 0xFF00;
constexpr int kBiosBreak = 0x1B, kDosBreak = 0x23;

int (*g_ctrlbrk)(void) = nullptr;
bool g_gone = false;
bool g_exit_set = false;
bool g_catching = false;
SignalAction g_old_sigint = SIG_DFL;

void on_sigint(int) {
    std::signal(SIGINT, on_sigint);  // where a caught signal resets itself
    pc::detail::break_pressed = 1;
}

void stop_catching() {
    if (!g_catching) return;
    std::signal(SIGINT, g_old_sigint);
    g_catching = false;
}

void catch_breaks(bool wanted) {
    if (wanted == g_catching) return;
    if (!wanted) return stop_catching();
    const SignalAction old = std::signal(SIGINT, on_sigint);
    if (old == SIG_ERR) return;
    if (old == SIG_IGN) {  // a program started to ignore it keeps ignoring it
        std::signal(SIGINT, SIG_IGN);
        return;
    }
    g_old_sigint = old;
    g_catching = true;
}

void gate(void* handler, int number) {
    (void)number;
    if (g_gone) return;
    const union REGS regs = zfdos_regs;
    const struct SREGS sregs = zfdos_sregs;
    video_alias_step();
    reinterpret_cast<Handler>(handler)();
    video_alias_step();
    zfdos_regs = regs;
    zfdos_sregs = sregs;
}

void at_exit() {
    g_gone = true;
    pc::detail::interrupt_gate = nullptr;
    stop_catching();
}

template <int N>
void own(void) {
    own_service(N);
}

template <std::size_t... I>
constexpr std::array<Handler, sizeof...(I)> own_table(std::index_sequence<I...>) {
    return {&own<static_cast<int>(I)>...};
}
constexpr std::array<Handler, 256> kOwn = own_table(std::make_index_sequence<256>{});

pc::Regs vector_call(std::uint8_t function, int number, void* handler) {
    pc::Regs r;
    r.ah = function;
    r.al = static_cast<std::uint8_t>(number);
    r.far = handler;
    pc::int86(0x21, r);
    return r;
}

// The break handler ctrlbrk sets: the program's function says whether to
// go on.
void ctrlbrk_handler(void) {
    if (g_ctrlbrk && g_ctrlbrk() == 0) own_service(kDosBreak);
}

int break_flag(std::uint8_t al, std::uint8_t dl) {
    return guarded([&] {
        pc::Regs r;
        r.ah = 0x33, r.al = al, r.dl = dl;
        pc::int86(0x21, r);
        return static_cast<int>(r.dl);
    });
}

const internal::ModuleReset vectors_reset([] {
    g_ctrlbrk = nullptr;
    stop_catching();
    g_gone = false;
    pc::detail::break_pressed = 0;
});

}  // namespace

void* program_handler(int number) {
    if (number < 0 || number > 0xFF) return nullptr;
    return guarded([&] { return vector_call(0x35, number, nullptr).far; });
}

void set_vector(int number, void* handler) {
    number &= 0xFF;
    if (handler == reinterpret_cast<void*>(kOwn[number])) handler = nullptr;
    guarded([&] {
        if (!g_exit_set) {
            g_exit_set = std::atexit(at_exit) == 0;
        }
        g_gone = false;
        pc::detail::interrupt_gate = gate;
        vector_call(0x25, number, handler);
        if (handler) {
            // The table at 0000:0000 shows the handler where FP_SEG and
            // FP_OFF put it, so that the pair found there finds it again.
            auto* entry = pc::mk_fp(0, static_cast<std::uint16_t>(number * 4));
            const unsigned seg = zfdos_fp_seg(handler), off = zfdos_fp_off(handler);
            entry[0] = off & 0xFF, entry[1] = (off >> 8) & 0xFF;
            entry[2] = seg & 0xFF, entry[3] = (seg >> 8) & 0xFF;
        }
        catch_breaks(vector_call(0x35, kBiosBreak, nullptr).far ||
                     vector_call(0x35, kDosBreak, nullptr).far);
    });
}

void* get_vector(int number, unsigned* segment, unsigned* offset) {
    number &= 0xFF;
    void* h = program_handler(number);
    if (!h) {
        *segment = kRomSegment, *offset = kRomOffset + static_cast<unsigned>(number);
        return reinterpret_cast<void*>(kOwn[number]);
    }
    *segment = zfdos_fp_seg(h), *offset = zfdos_fp_off(h);
    return h;
}

void call_program_handler(void* handler) {
    video_alias_step();
    reinterpret_cast<Handler>(handler)();
    video_alias_step();
}

void own_service(int number) {
    if (number == kDosBreak) {
        // DOS's own: the program ends, as Ctrl-C ends it where no handler is set.
        if (g_catching) {
            std::signal(SIGINT, g_old_sigint);
            g_catching = false;
        }
        std::raise(SIGINT);
        return;
    }
    own_interrupt(number);
}

}  // namespace zf::dos

extern "C" {

void (*zfdos_getvect(int number))(void) {
    unsigned seg = 0, off = 0;
    return reinterpret_cast<void (*)(void)>(zf::dos::get_vector(number, &seg, &off));
}

void zfdos_setvect(int number, void (*handler)(void)) {
    zf::dos::set_vector(number, reinterpret_cast<void*>(handler));
}

void (*zfdos_dos_getvect(unsigned number))(void) {
    return zfdos_getvect(static_cast<int>(number & 0xFF));
}

void zfdos_dos_setvect(unsigned number, void (*handler)(void)) {
    zfdos_setvect(static_cast<int>(number & 0xFF), handler);
}

void zfdos_chain_intr(void (*handler)(void)) {
    if (handler) handler();
}

void zfdos_ctrlbrk(int (*handler)(void)) {
    zf::dos::g_ctrlbrk = handler;
    zfdos_setvect(zf::dos::kDosBreak, handler ? zf::dos::ctrlbrk_handler : nullptr);
}

int zfdos_getcbrk(void) {
    return zf::dos::break_flag(0x00, 0);
}

int zfdos_setcbrk(int value) {
    zf::dos::break_flag(0x01, value ? 1 : 0);
    return value ? 1 : 0;
}

}  // extern "C"
