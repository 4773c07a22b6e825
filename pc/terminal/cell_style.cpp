// The PC's attributes in curses terms.
#include "pc/terminal/cell_style.h"

namespace pc::term {

void style_cell(const Glyph& glyph, std::uint8_t attr, const ScreenPicture& p, Palette palette,
                ColourPairs& pairs, cchar_t* cell) {
    wchar_t wc[2] = {glyph.wc, 0};
    attr_t a = glyph.attrs;
    short pair = 0;
    if (p.mode == 7 || palette == Palette::mono) {
        // The colours are looked up as in mode 7 even when the picture is in a colour mode; its
        // attribute is first turned into a monochrome one.
        const CellLook look =
            cell_look(7, p.mode == 7 ? attr : monochrome_attribute(attr), p.blink);
        // Equal colours hide the character, so a plain space is drawn, and A_NORMAL also drops the
        // line-drawing flag.
        if (look.fg == look.bg) {
            wc[0] = L' ';
            a = A_NORMAL;
        } else {
            const bool reverse = look.bg != 0;
            if (reverse) a |= A_REVERSE;
            if (look.underline) a |= A_UNDERLINE;
            if ((reverse ? look.bg : look.fg) == 15) a |= A_BOLD;
            if (look.blink) a |= A_BLINK;
        }
    } else {
        const CellLook look = cell_look(p.mode, attr, p.blink);
        if (look.blink) a |= A_BLINK;
        // The pair's key loses bit 3 on eight colours, so bold carries it: fg 12 becomes pair
        // colour 4 plus bold.
        if (palette == Palette::colour8 && (look.fg & 8)) a |= A_BOLD;
        pair = pairs.pair(pairs.key(look), &p);
    }
    setcchar(cell, wc, a, pair, nullptr);
}

}  // namespace pc::term
