// Code page 437 on a terminal: in UTF-8 as itself, otherwise from the
// locale's characters and the terminal's line-drawing set, "?" for the rest.
#include "pc/terminal/glyphs.h"

#include <climits>
#include <cwchar>

#include "zenfold/pc/cp437.h"

namespace pc::term {
namespace {

// The lines of the box characters B3h-DAh: up, down, left, right; 1
// single, 2 double. A terminal without Unicode draws them from its
// line-drawing set, where single lines stand in for double ones (its
// double lines, where curses has them at all, fall back to ASCII).
constexpr std::uint8_t kBox[40][4] = {
    {1, 1, 0, 0}, {1, 1, 1, 0}, {1, 1, 2, 0}, {2, 2, 1, 0}, {0, 2, 1, 0}, {0, 1, 2, 0},
    {2, 2, 2, 0}, {2, 2, 0, 0}, {0, 2, 2, 0}, {2, 0, 2, 0}, {2, 0, 1, 0}, {1, 0, 2, 0},
    {0, 1, 1, 0}, {1, 0, 0, 1}, {1, 0, 1, 1}, {0, 1, 1, 1}, {1, 1, 0, 1}, {0, 0, 1, 1},
    {1, 1, 1, 1}, {1, 1, 0, 2}, {2, 2, 0, 1}, {2, 0, 0, 2}, {0, 2, 0, 2}, {2, 0, 2, 2},
    {0, 2, 2, 2}, {2, 2, 0, 2}, {0, 0, 2, 2}, {2, 2, 2, 2}, {1, 0, 2, 2}, {2, 0, 1, 1},
    {0, 1, 2, 2}, {0, 2, 1, 1}, {2, 0, 0, 1}, {1, 0, 0, 2}, {0, 1, 0, 2}, {0, 2, 0, 1},
    {2, 2, 1, 1}, {1, 1, 2, 2}, {1, 0, 1, 0}, {0, 1, 0, 1},
};

const cchar_t* line_drawing(const std::uint8_t* l) {
    const int key = (l[0] ? 8 : 0) | (l[1] ? 4 : 0) | (l[2] ? 2 : 0) | (l[3] ? 1 : 0);
    switch (key) {
        case 0b1100:
            return WACS_VLINE;
        case 0b0011:
            return WACS_HLINE;
        case 0b0101:
            return WACS_ULCORNER;
        case 0b0110:
            return WACS_URCORNER;
        case 0b1001:
            return WACS_LLCORNER;
        case 0b1010:
            return WACS_LRCORNER;
        case 0b1101:
            return WACS_LTEE;
        case 0b1110:
            return WACS_RTEE;
        case 0b0111:
            return WACS_TTEE;
        case 0b1011:
            return WACS_BTEE;
        default:
            return WACS_PLUS;
    }
}

// Other codes the line-drawing set has something close to.
const cchar_t* line_drawing_other(unsigned code) {
    switch (code) {
        case 4:
            return WACS_DIAMOND;
        case 7:
        case 249:
        case 250:
            return WACS_BULLET;
        case 16:
        case 26:
            return WACS_RARROW;
        case 17:
        case 27:
            return WACS_LARROW;
        case 24:
        case 30:
            return WACS_UARROW;
        case 25:
        case 31:
            return WACS_DARROW;
        case 156:
            return WACS_STERLING;
        case 176:
            return WACS_BOARD;
        case 177:
        case 178:
            return WACS_CKBOARD;
        case 219:
        case 220:
        case 221:
        case 222:
        case 223:
        case 254:
            return WACS_BLOCK;
        case 227:
            return WACS_PI;
        case 241:
            return WACS_PLMINUS;
        case 242:
            return WACS_GEQUAL;
        case 243:
            return WACS_LEQUAL;
        case 248:
            return WACS_DEGREE;
        default:
            return nullptr;
    }
}

}  // namespace

std::array<Glyph, 256> build_glyphs(bool utf8) {
    std::array<Glyph, 256> glyphs{};
    for (unsigned code = 0; code < 256; ++code) {
        Glyph& g = glyphs[code];
        const char32_t u = cp437_to_unicode(static_cast<unsigned char>(code));
        if (code >= 32 && code < 127) {
            g.wc = static_cast<wchar_t>(code);
            continue;
        }
        if (utf8) {
            g.wc = u == 0 || u == 0xA0 ? L' ' : static_cast<wchar_t>(u);
            if (wcwidth(g.wc) != 1) g.wc = L'?';
            continue;
        }
        const cchar_t* acs =
            code >= 179 && code <= 218 ? line_drawing(kBox[code - 179]) : line_drawing_other(code);
        if (code == 0 || code == 255) {
            g.wc = L' ';
        } else if (acs) {
            wchar_t wch[CCHARW_MAX + 1] = {};
            attr_t a = 0;
            short p = 0;
            getcchar(acs, wch, &a, &p, nullptr);
            g.wc = wch[0];
            g.attrs = a & A_ALTCHARSET;
        } else {
            char mb[MB_LEN_MAX];
            std::mbstate_t st{};
            const bool ok =
                std::wcrtomb(mb, static_cast<wchar_t>(u), &st) != static_cast<size_t>(-1);
            g.wc = ok && wcwidth(static_cast<wchar_t>(u)) == 1 ? static_cast<wchar_t>(u) : L'?';
        }
    }
    return glyphs;
}

}  // namespace pc::term
