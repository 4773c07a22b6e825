// Software interrupts with the old compilers' register structures, over
// the machine's. The machine carries one pointer argument: DS:DX for DOS
// (DS:SI for 47h) and ES:BP for the video string call (BP by intr only),
// from the segment registers given; int86 and intdos give none. A vector
// the program set calls its handler instead, with the pseudo-registers.
#include <cstdint>

#include "capi/guard.h"
#include "common/module_reset.h"
#include "dos/clock_look.h"
#include "dos/dos_api.h"
#include "dos/vectors.h"
#include "dos/video_alias.h"
#include "zenfold/pc/console.h"
#include "zenfold/pc/services.h"

using zf::capi::guarded;

namespace {

constexpr unsigned short kCarry = 0x0001, kZero = 0x0040;

void* pointer_argument(int number, const union REGS& in, const struct SREGS* s, unsigned bp) {
    if (!s) return nullptr;
    if (number == 0x10) return in.h.ah == 0x13 ? zfdos_mk_fp(s->es, bp) : nullptr;
    if (number == 0x21 && in.h.ah == 0x47) return zfdos_mk_fp(s->ds, in.x.si);
    return zfdos_mk_fp(s->ds, in.x.dx);
}

// A program's handler, with the registers in the pseudo-registers and
// back; INT 21h 25h and 35h, with the segment and offset they carry.
bool vector_call(int number, const union REGS& r, union REGS* out, struct SREGS* segs,
                 unsigned bp) {
    if (void* h = zf::dos::program_handler(number)) {
        zfdos_regs = r;
        if (segs) zfdos_sregs = *segs;
        zf::dos::call_program_handler(h);
        *out = zfdos_regs;
        out->x.cflag = out->x.flags & kCarry;
        if (segs) *segs = zfdos_sregs;
        return true;
    }
    if (number != 0x21 || (r.h.ah != 0x25 && r.h.ah != 0x35)) return false;
    union REGS o = r;
    if (r.h.ah == 0x25) {
        zf::dos::set_vector(r.h.al, pointer_argument(number, r, segs, bp));
    } else {
        unsigned seg = 0, off = 0;
        zf::dos::get_vector(r.h.al, &seg, &off);
        o.x.bx = static_cast<unsigned short>(off);
        if (segs) segs->es = static_cast<unsigned short>(seg);
    }
    o.x.cflag = 0;
    o.x.flags = static_cast<unsigned short>(r.x.flags & ~kCarry);
    *out = o;
    return true;
}

// The driver's functions that tell where the mouse is and what it did:
// those a waiting loop polls. Showing and hiding the pointer around each
// write costs no look.
bool mouse_report(unsigned short function) {
    return function == 0x03 || function == 0x05 || function == 0x06 || function == 0x0B;
}

int call(int number, const union REGS* in, union REGS* out, struct SREGS* segs, unsigned bp = 0,
         bool own = false) {
    union REGS r = *in;
    if (!own && vector_call(number, r, out, segs, bp)) return static_cast<int>(out->x.ax);
    return guarded([&] {
        zf::dos::video_alias_step();
        pc::bios_data_sync(false);
        // A program that waits for a click polls the driver and nothing
        // else: each call looks at the host, as a key look does, so that
        // the screen shows and the terminal's mouse reports are read.
        if (number == 0x33 && mouse_report(r.x.ax)) pc::bios_data_keys(pc::kbhit() != 0);
        pc::Regs m;
        m.al = r.h.al, m.ah = r.h.ah, m.bl = r.h.bl, m.bh = r.h.bh;
        m.cl = r.h.cl, m.ch = r.h.ch, m.dl = r.h.dl, m.dh = r.h.dh;
        m.far = pointer_argument(number, r, segs, bp);
        m.zero = (r.x.flags & kZero) != 0;
        pc::int86(number, m);
        if ((number == 0x1A && r.h.ah == 0x00) || (number == 0x21 && r.h.ah == 0x2C))
            zf::dos::clock_read(number == 0x1A ? 0x1A : 0x2C,
                                static_cast<std::uint32_t>(m.cx()) << 16 | m.dx());
        union REGS o = r;
        o.h.al = m.al, o.h.ah = m.ah, o.h.bl = m.bl, o.h.bh = m.bh;
        o.h.cl = m.cl, o.h.ch = m.ch, o.h.dl = m.dl, o.h.dh = m.dh;
        o.x.cflag = m.carry ? 1 : 0;
        o.x.flags = static_cast<unsigned short>((r.x.flags & ~(kCarry | kZero)) |
                                                (m.carry ? kCarry : 0) | (m.zero ? kZero : 0));
        *out = o;
        zf::dos::video_alias_step();
        return static_cast<int>(o.x.ax);
    });
}

}  // namespace

extern "C" {

union REGS zfdos_regs;
struct SREGS zfdos_sregs;

}  // extern "C"

namespace {

// A fresh machine's pseudo-registers are zero, as its registers are.
const zf::internal::ModuleReset registers_reset([] {
    zfdos_regs = {};
    zfdos_sregs = {};
});

}  // namespace

extern "C" {

int zfdos_int86(int number, union REGS* in, union REGS* out) {
    return call(number, in, out, nullptr);
}

int zfdos_int86x(int number, union REGS* in, union REGS* out, struct SREGS* segs) {
    return call(number, in, out, segs);
}

int zfdos_intdos(union REGS* in, union REGS* out) {
    return call(0x21, in, out, nullptr);
}

int zfdos_intdosx(union REGS* in, union REGS* out, struct SREGS* segs) {
    return call(0x21, in, out, segs);
}

void zfdos_intr(int number, struct REGPACK* p) {
    union REGS r;
    r.x.ax = p->r_ax, r.x.bx = p->r_bx, r.x.cx = p->r_cx, r.x.dx = p->r_dx;
    r.x.si = p->r_si, r.x.di = p->r_di, r.x.flags = p->r_flags, r.x.cflag = 0;
    struct SREGS s = {p->r_es, 0, 0, p->r_ds};
    call(number, &r, &r, &s, p->r_bp);
    p->r_ax = r.x.ax, p->r_bx = r.x.bx, p->r_cx = r.x.cx, p->r_dx = r.x.dx;
    p->r_si = r.x.si, p->r_di = r.x.di, p->r_flags = r.x.flags;
    p->r_es = s.es, p->r_ds = s.ds;  // ES:BX of 35h
}

void zfdos_segread(struct SREGS* segs) {
    // The data a program names by FP_SEG lives in windows; none is current.
    segs->es = segs->cs = segs->ss = segs->ds = 0;
}

void zfdos_geninterrupt(int number) {
    call(number, &zfdos_regs, &zfdos_regs, &zfdos_sregs);
}

}  // extern "C"

void zf::dos::own_interrupt(int number) {
    call(number, &zfdos_regs, &zfdos_regs, &zfdos_sregs, 0, true);
}
