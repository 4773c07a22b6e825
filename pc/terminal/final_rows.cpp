// What the program left on the PC's screen, as text for the terminal's
// normal screen once the session has left the alternate one: on the PC what
// a program left stayed there when it ended.
#include <curses.h>

#include <climits>
#include <cwchar>
#include <string>

#include "pc/terminal/session.h"
#include "pc/terminal/terminfo_caps.h"

namespace pc::term {
namespace {

bool blank_code(std::uint8_t code) {
    return code == 0 || code == ' ' || code == 255;
}

// A cell that shows nothing: a blank on black, not underlined.
bool empty_cell(const ScreenPicture& p, const std::uint8_t* cell) {
    const CellLook look = cell_look(p.mode, cell[1], p.blink);
    return blank_code(cell[0]) && look.bg == 0 && !look.underline;
}

std::string param(const char* cap, int n) {
    const std::string s = capability(cap);
    if (s.empty()) return {};
    return strip_padding(tparm(const_cast<char*>(s.c_str()), n));
}

}  // namespace

std::string Terminal::Impl::final_rows(const ScreenPicture& p) {
    if (!p.video_on) return {};
    int first = -1, last = -1;
    int ends[kFrameRows];  // columns up to the last cell that shows anything
    for (int r = 0; r < kFrameRows; ++r) {
        ends[r] = 0;
        for (int c = 0; c < kFrameCols; ++c)
            if (!empty_cell(p, p.cells + (r * kFrameCols + c) * 2)) ends[r] = c + 1;
        if (ends[r] > 0) {
            if (first < 0) first = r;
            last = r;
        }
    }
    if (first < 0) return {};
    // Blank rows down to the cursor's, so that what comes next starts there.
    if (p.cursor_row - 1 > last && p.cursor_row < kFrameRows) last = p.cursor_row - 1;

    const std::string sgr0 = capability("sgr0"), smacs = capability("smacs"),
                      rmacs = capability("rmacs");
    std::string out;
    for (int r = first; r <= last; ++r) {
        std::string style = sgr0;  // what the terminal draws in now
        bool alt = false;
        for (int c = 0; c < ends[r]; ++c) {
            const std::uint8_t* cell = p.cells + (r * kFrameCols + c) * 2;
            cchar_t cc;
            style_cell(glyphs[cell[0]], cell[1], p, palette, pairs, &cc);
            wchar_t wc[CCHARW_MAX + 1] = {};
            attr_t a = 0;
            short pair = 0;
            getcchar(&cc, wc, &a, &pair, nullptr);
            std::string want = sgr0;
            if (a & A_REVERSE) want += capability("rev");
            if (a & A_UNDERLINE) want += capability("smul");
            if (a & A_BOLD) want += capability("bold");
            if (a & A_BLINK) want += capability("blink");
            if (pair > 0) {
                short fg = 0, bg = 0;
                pair_content(pair, &fg, &bg);
                want += param("setaf", fg) + param("setab", bg);
            }
            if (want != style) {
                if (alt) out += rmacs, alt = false;
                out += want;
                style = want;
            }
            const bool acs = (a & A_ALTCHARSET) && !smacs.empty();
            if (acs != alt) out += acs ? smacs : rmacs, alt = acs;
            if (acs) {
                out += static_cast<char>(wc[0]);
            } else {
                char mb[MB_LEN_MAX];
                std::mbstate_t st{};
                const std::size_t n = std::wcrtomb(mb, wc[0], &st);
                out.append(n == static_cast<std::size_t>(-1) ? "?" : std::string(mb, n));
            }
        }
        if (alt) out += rmacs;
        out += sgr0 + "\n";
    }
    return out;
}

}  // namespace pc::term
