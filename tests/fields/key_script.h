// Scripted keys for the field, pick-list and menu tests.
#pragma once
#include <pc/headless.h>

#include <vector>

namespace script {

// Codes above 255 stand for extended keys: kExt + scan code.
inline constexpr int kExt = 0x100;
inline constexpr int Home = kExt + 71, Up = kExt + 72, PgUp = kExt + 73, Left = kExt + 75,
                     Right = kExt + 77, End = kExt + 79, Down = kExt + 80, PgDn = kExt + 81,
                     Ins = kExt + 82, Del = kExt + 83, F1 = kExt + 59, F2 = kExt + 60,
                     AltX = kExt + 45, AltD = kExt + 32;
inline constexpr int Bs = 8, Tab = 9, Enter = 13, Esc = 27;

using Keys = std::vector<int>;

// Queues the keys far enough apart that the error beeps of one key (two of
// 100 ms at most) are over before the next key arrives: a key pressed during
// a beep would be swallowed by it.
inline void play(const Keys& keys) {
    pc::Headless& h = pc::headless();
    for (int k : keys) {
        h.wait(300);
        if (k >= kExt)
            h.scan(k - kExt);
        else
            h.key(k);
    }
}

// Error beeps sounded so far: each starts one tone in the speaker log.
inline int beeps() {
    int n = 0;
    for (const auto& [ms, centi_hz] : pc::headless().speaker_log()) n += centi_hz != 0;
    return n;
}

}  // namespace script
