// The PC's attributes in curses terms.
#include "pc/terminal/cell_style.h"

namespace pc::term {

void style_cell(const Glyph& glyph, std::uint8_t attr, const Frame& f, Palette palette,
                ColourPairs& pairs, cchar_t* cell) {
    wchar_t wc[2] = {glyph.wc, 0};
    attr_t a = glyph.attrs;
    short p = 0;
    const bool mono = f.mode == 7 || palette == Palette::mono;
    if (mono) {
        int fg = attr & 7, bg = (attr >> 4) & 7;
        if (f.mode != 7) {
            // A colour screen on a display without colours: as monoattr.
            if (fg == 7)
                bg = 0;
            else if (fg == 0 && bg == 0) {
            } else if (fg == 0 || bg == 7)
                fg = 0, bg = 7;
            else
                fg = 7, bg = 0;
        }
        if (fg == 0 && bg == 0) {
            wc[0] = L' ';  // invisible
            a = A_NORMAL;
        } else {
            if (fg == 0 && bg == 7)
                a |= A_REVERSE;
            else if (fg == 1)
                a |= A_UNDERLINE;
            if (attr & 0x08) a |= A_BOLD;
            if ((attr & 0x80) && f.blink) a |= A_BLINK;
        }
    } else {
        if ((attr & 0x80) && f.blink) a |= A_BLINK;
        if (palette == Palette::colour8 && (attr & 0x08)) a |= A_BOLD;
        p = pairs.pair(pairs.key(attr, f.blink), &f);
    }
    setcchar(cell, wc, a, p, nullptr);
}

}  // namespace pc::term
