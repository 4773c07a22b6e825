// Far pointers, peek and poke, ports and the interrupt flag for programs
// of the old compilers. A pointer into the machine has its own segment and
// offset; any other pointer gets a window segment from E000h up, so that
// FP_SEG and FP_OFF of a program's buffer give it back through MK_FP, as
// the DS:DX of a DOS call needs.
#include <array>
#include <cstdint>
#include <cstring>

#include "capi/guard.h"
#include "dos/dos_api.h"
#include "zenfold/pc/services.h"

using zf::capi::guarded;

namespace {

constexpr unsigned kFirstWindow = 0xE000;
constexpr unsigned kWindows = 0x1000;
std::array<std::uintptr_t, kWindows> g_windows{};
unsigned g_window_count = 0;

// The 64 KiB-aligned window holding p, made on first use; the last one is
// reused once all are taken.
unsigned window_of(std::uintptr_t p) {
    const std::uintptr_t base = p & ~std::uintptr_t{0xFFFF};
    for (unsigned i = 0; i < g_window_count; ++i)
        if (g_windows[i] == base) return i;
    if (g_window_count < kWindows) {
        g_windows[g_window_count] = base;
        return g_window_count++;
    }
    g_windows[kWindows - 1] = base;
    return kWindows - 1;
}

}  // namespace

extern "C" {

void* zfdos_mk_fp(unsigned segment, unsigned offset) {
    segment &= 0xFFFF, offset &= 0xFFFF;
    const unsigned w = segment - kFirstWindow;
    if (segment >= kFirstWindow && w < g_window_count)
        return reinterpret_cast<void*>(g_windows[w] + offset);
    return guarded([&] {
        return static_cast<void*>(
            pc::mk_fp(static_cast<std::uint16_t>(segment), static_cast<std::uint16_t>(offset)));
    });
}

unsigned zfdos_fp_seg(const volatile void* p) {
    std::uint16_t seg = 0, off = 0;
    if (guarded([&] { return pc::far_address(const_cast<const void*>(p), &seg, &off); }))
        return seg;
    return kFirstWindow + window_of(reinterpret_cast<std::uintptr_t>(p));
}

unsigned zfdos_fp_off(const volatile void* p) {
    std::uint16_t seg = 0, off = 0;
    if (guarded([&] { return pc::far_address(const_cast<const void*>(p), &seg, &off); }))
        return off;
    return static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(p) & 0xFFFF);
}

// Words are little-endian, and the second byte of a word at FFFFh wraps
// to offset 0, as on the PC.
int zfdos_peek(unsigned segment, unsigned offset) {
    const auto* lo = static_cast<const unsigned char*>(zfdos_mk_fp(segment, offset));
    const auto* hi = static_cast<const unsigned char*>(zfdos_mk_fp(segment, offset + 1));
    return static_cast<short>(*lo | *hi << 8);
}

char zfdos_peekb(unsigned segment, unsigned offset) {
    return *static_cast<const char*>(zfdos_mk_fp(segment, offset));
}

void zfdos_poke(unsigned segment, unsigned offset, int value) {
    *static_cast<unsigned char*>(zfdos_mk_fp(segment, offset)) = value & 0xFF;
    *static_cast<unsigned char*>(zfdos_mk_fp(segment, offset + 1)) = (value >> 8) & 0xFF;
}

void zfdos_pokeb(unsigned segment, unsigned offset, char value) {
    *static_cast<char*>(zfdos_mk_fp(segment, offset)) = value;
}

int zfdos_inp(unsigned port) {
    return guarded([&] { return static_cast<int>(pc::inp(static_cast<std::uint16_t>(port))); });
}

int zfdos_outp(unsigned port, int value) {
    guarded([&] { pc::outp(static_cast<std::uint16_t>(port), static_cast<std::uint8_t>(value)); });
    return value & 0xFF;
}

unsigned zfdos_inpw(unsigned port) {
    return static_cast<unsigned>(zfdos_inp(port) | zfdos_inp(port + 1) << 8);
}

unsigned zfdos_outpw(unsigned port, unsigned value) {
    zfdos_outp(port, static_cast<int>(value & 0xFF));
    zfdos_outp(port + 1, static_cast<int>((value >> 8) & 0xFF));
    return value & 0xFFFF;
}

void zfdos_disable(void) {
    pc::disable();
}

void zfdos_enable(void) {
    pc::enable();
}

}  // extern "C"
