// The curses colour pairs the PC's attributes need, made as they are first
// used: a terminal may have fewer pairs than the PC has colour combinations.
#pragma once
#include <array>
#include <cstdint>

#include "pc/machine/screen_picture.h"
#include "pc/terminal/terminal.h"

namespace pc::term {

class ColourPairs {
public:
    // Once colours are started; makes the pair of attribute 07h.
    void start(Palette palette);
    // 07h's pair (0 while colours are not started).
    short plain() const { return plain_; }
    // The colours a look needs on this palette, as fg * 16 + bg.
    int key(const CellLook& look) const;
    // The pair for a key. When all are taken, one that `drawing` (the
    // picture being drawn, or null) does not use is redefined; failing
    // that, 07h's.
    short pair(int key, const ScreenPicture* drawing);

private:
    Palette palette_ = Palette::mono;
    std::array<short, 256> pairs_{};  // key -> pair, 0 none yet
    short next_ = 1;
    short plain_ = 0;
};

}  // namespace pc::term
