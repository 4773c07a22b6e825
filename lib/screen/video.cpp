// The video access layer (cursor, characters, the video segment,
// rectangle copies, retrace-synchronised copies, display off and on,
// monochrome-safe attributes). The only code of the library that talks to
// the BIOS video services, video memory and the adapter's ports; the
// scrolls are in scroll.cpp and vputs in order/ and demo/.
#include <cstdint>
#include <cstring>

#include "common/module_reset.h"
#include "fast_services.h"
#include "screen/wintable.h"
#include "zenfold/pc/services.h"
#include "zenfold/pc/text_screen.h"
#include "zenfold/screen.h"

namespace zf {

namespace scr {

VideoLayer video_layer;

namespace {
const internal::ModuleReset video_reset([] { video_layer = VideoLayer{}; });
}  // namespace

void dos_out(int ch) {
    pc::Regs r;
    r.ah = 0x06;
    r.dl = static_cast<std::uint8_t>(ch);
    pc::int86(0x21, r);
}

}  // namespace scr

using scr::video_layer;

namespace {

constexpr std::uint16_t kStatusPort = 0x3DA;
constexpr std::uint16_t kModePort = 0x3D8;

std::uint8_t lo(int v) {
    return static_cast<std::uint8_t>(v & 0xFF);
}

// Copies count bytes forward, byte by byte. Where the two
// ranges do not overlap (every use in the library: video memory against
// ordinary memory) a block copy gives the same bytes, and is what runs.
void copy_forward(const unsigned char* s, unsigned char* d, unsigned count) {
    const auto from = reinterpret_cast<std::uintptr_t>(s), to = reinterpret_cast<std::uintptr_t>(d);
    if (to + count <= from || from + count <= to) {
        std::memcpy(d, s, count);
        return;
    }
    for (unsigned i = 0; i < count; ++i) d[i] = s[i];
}

// Row length in bytes of a rectangle, 0 for no rectangle: one inside out,
// or not on the screen.
unsigned row_bytes(int top, int left, int bottom, int right) {
    if (!scr::on_screen(top, left, bottom, right)) return 0;
    return static_cast<unsigned>((right - left + 1) * 2);
}

unsigned char* cell(unsigned seg, int offset) {
    return pc::mk_fp(static_cast<std::uint16_t>(seg), static_cast<std::uint16_t>(offset));
}

}  // namespace

int vmode() {
    pc::Regs r;
    r.ah = 0x0F;
    pc::fast::int86(0x10, r);
    return r.al;
}

void gotoxy(int row, int col) {
    pc::Regs r;
    r.ah = 0x02;
    r.bh = 0;
    r.dh = lo(row);
    r.dl = lo(col);
    pc::fast::int86(0x10, r);
}

namespace {

// BIOS write character and attribute; inline here, as vputc makes this
// call for every character of window text.
inline void write_cells(int ch, int attr, int count) {
    pc::Regs r;
    r.ah = 0x09;
    r.al = lo(ch);
    r.bh = 0;
    r.bl = lo(attr);
    r.set_cx(static_cast<std::uint16_t>(count));
    pc::fast::int86(0x10, r);
}

}  // namespace

void vcell(int ch, int attr) {
    write_cells(ch, attr, 1);
}

void vfill(int ch, int attr, int count) {
    write_cells(ch, attr, count);
}

void vputc(int ch, int attr) {
    pc::Regs r;
    r.ah = 0x03;
    r.bh = 0;
    pc::fast::int86(0x10, r);
    const int row = r.dh, col = r.dl;
    write_cells(ch, attr, 1);
    gotoxy(row, col + 1);
}

void cls() {
    pc::Regs r;
    r.ah = 0x06;
    r.al = 0;
    r.bh = 0x07;
    r.ch = 0, r.cl = 0;
    r.dh = pc::kLastRow, r.dl = pc::kLastColumn;
    pc::fast::int86(0x10, r);
    gotoxy(0, 0);
}

unsigned vseg() {
    if (video_layer.segment != 0) return video_layer.segment;
    const int mode = vmode();
    if (mode == 7) {
        video_layer.mono = 1;
        video_layer.segment = 0xB000;
    } else {
        video_layer.mono = (mode == 0 || mode == 2) ? 1 : 0;
        video_layer.segment = 0xB800;
    }
    return video_layer.segment;
}

// vsave and vrestore: one copy per row, a plain block copy on monochrome
// and black-and-white displays, a retrace-synchronised one otherwise. The
// far pointer to the rectangle's first cell is made once; each next row is
// one screen row further into the same segment.
void vsave(int top, int left, int bottom, int right, unsigned char* buffer) {
    const unsigned seg = vseg();
    const unsigned n = row_bytes(top, left, bottom, right);
    if (n == 0) return;
    const unsigned char* mem = cell(seg, top * pc::kRowBytes + left * 2);
    for (int row = top; row <= bottom; ++row, buffer += n, mem += pc::kRowBytes) {
        if (video_layer.mono)
            std::memcpy(buffer, mem, n);
        else
            vretrace(mem, buffer, n);
    }
}

void vrestore(int top, int left, int bottom, int right, const unsigned char* buffer) {
    const unsigned seg = vseg();
    const unsigned n = row_bytes(top, left, bottom, right);
    if (n == 0) return;
    unsigned char* mem = cell(seg, top * pc::kRowBytes + left * 2);
    for (int row = top; row <= bottom; ++row, buffer += n, mem += pc::kRowBytes) {
        if (video_layer.mono)
            std::memcpy(mem, buffer, n);
        else
            vretrace(buffer, mem, n);
    }
}

void vretrace(const unsigned char* source, unsigned char* destination, unsigned count) {
    const unsigned mask = static_cast<unsigned>(video_layer.retrace_mask);
    while ((pc::fast::inp(kStatusPort) & mask) != 0) {
    }  // a retrace in progress ends
    pc::fast::disable();
    while ((pc::fast::inp(kStatusPort) & mask) == 0) {
    }  // the next one begins
    copy_forward(source, destination, count);
    pc::fast::enable();
}

int setretrace(int bit) {
    video_layer.retrace_mask = bit == 8 ? 8 : 1;
    return video_layer.retrace_mask;
}

void vidoff() {
    if (video_layer.mono) return;
    while ((pc::fast::inp(kStatusPort) & 0x08) == 0) {
    }
    pc::outp(kModePort, 0x21);
}

void vidon() {
    if (video_layer.mono) return;
    pc::outp(kModePort, 0x29);
}

void monoattr(int* attr) {
    vseg();
    if (!video_layer.mono) return;
    const int a = *attr;
    const int fg = a & 0x07, bg = (a >> 4) & 0x07;
    int colours;
    if (fg == 7)
        colours = 0x07;
    else if (fg == 0)
        colours = bg == 0 ? 0x00 : 0x70;
    else
        colours = bg == 7 ? 0x70 : 0x07;
    *attr = (a & 0x88) | colours;
}

}  // namespace zf
