// Attribute colours to curses colour pairs, reusing pairs once all are taken.
#include "pc/terminal/colour_pairs.h"

#include <curses.h>

#include <climits>

namespace pc::term {
namespace {

// PC colour numbers (blue is 1, red 4) to the terminal's (red 1, blue 4).
constexpr short kAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};

}  // namespace

void ColourPairs::start(Palette palette) {
    palette_ = palette;
    // Key 112 is fg 7 on bg 0. It is made first because pair() falls back on it.
    plain_ = pair(7 * 16, nullptr);
}

int ColourPairs::key(const CellLook& look) const {
    const int mask = palette_ == Palette::colour8 ? 7 : 15;
    // With eight colours, looks that differ only in brightness share a key: fg 12 on bg 1 gives 4
    // * 16 + 1 = 65.
    return (look.fg & mask) * 16 + (look.bg & mask);
}

short ColourPairs::pair(int key, const ScreenPicture* drawing) {
    if (pairs_[key]) return pairs_[key];
    short p = 0;
    if (next_ < COLOR_PAIRS && next_ < SHRT_MAX) {
        p = next_++;
    } else {
        if (!drawing) return plain_;
        std::array<bool, 256> used{};
        // The whole picture is scanned, not just the changed rows: redefining a pair can recolour
        // cells already on screen.
        for (int i = 0; i < kFrameRows * kFrameCols; ++i)
            used[this->key(cell_look(drawing->mode, drawing->cells[2 * i + 1], drawing->blink))] =
                true;
        int victim = -1;
        for (int k = 0; k < 256 && victim < 0; ++k)
            if (pairs_[k] && !used[k] && pairs_[k] != plain_) victim = k;
        if (victim < 0) return plain_;
        p = pairs_[victim];
        // The old key must forget the pair, or it would later be drawn in the new key's colours.
        pairs_[victim] = 0;
    }
    const int fg = key / 16, bg = key % 16;
    // The low three bits are reordered and the bright bit kept: PC 12 becomes 1 + 8 = 9.
    init_pair(p, static_cast<short>(kAnsi[fg & 7] + (fg & 8)),
              static_cast<short>(kAnsi[bg & 7] + (bg & 8)));
    return pairs_[key] = p;
}

}  // namespace pc::term
