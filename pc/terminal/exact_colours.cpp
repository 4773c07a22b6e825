// Whether to draw the PC's palette in 24-bit colour: the terminal's own
// colours follow the user's theme, where brown may come out yellow and blue
// purple. Curses sends only the terminal's colour numbers, so such frames
// are written by the host itself (exact_frame.cpp).
#include <curses.h>

#include <cstdlib>
#include <cstring>

#include "pc/terminal/session.h"

namespace pc::term {
namespace {

bool said_truecolour() {
    const char* ct = std::getenv("COLORTERM");
    return ct && (std::strcmp(ct, "truecolor") == 0 || std::strcmp(ct, "24bit") == 0);
}

bool described_truecolour() {
    for (const char* name : {"RGB", "Tc"}) {
        if (tigetflag(const_cast<char*>(name)) > 0) return true;
        if (tigetnum(const_cast<char*>(name)) > 0) return true;
        const char* s = tigetstr(const_cast<char*>(name));
        if (s && s != reinterpret_cast<char*>(-1)) return true;
    }
    return false;
}

}  // namespace

bool Terminal::Impl::use_exact_colours(Rgb want) {
    if (palette != Palette::colour16 || want == Rgb::off) return false;
    if (want == Rgb::detect && !said_truecolour() && !described_truecolour()) return false;
    return true;
}

bool Terminal::exact_colours() const {
    return impl_->exact;
}

}  // namespace pc::term
