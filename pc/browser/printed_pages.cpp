#include "pc/browser/printed_pages.h"

#include <array>

#include "zenfold/pc/cp437.h"

namespace pc::web {

std::string PrintedPages::pages_text() const {
    using Layout = render::PageLayout;
    std::string out;
    bool first = true;
    for (const render::Page* page : layout_.sheets()) {
        if (!first) out += '\f';
        first = false;
        std::array<std::uint8_t, Layout::kColumns * Layout::kLines> grid;
        grid.fill(' ');
        for (const render::Strike& s : page->strikes)
            if (s.row < Layout::kLines && s.col < Layout::kColumns)
                grid[s.row * Layout::kColumns + s.col] = s.code;
        for (int row = 0; row < Layout::kLines; ++row) {
            for (int col = 0; col < Layout::kColumns; ++col) {
                const std::uint8_t c = grid[row * Layout::kColumns + col];
                if (c >= 0x20 && c < 0x7F)
                    out += static_cast<char>(c);
                else
                    append_utf8(out, c == 0 ? U' ' : cp437_to_unicode(c));
            }
            out += '\n';
        }
    }
    return out;
}

}  // namespace pc::web
