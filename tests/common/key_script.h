// Scripted keys for the field, pick-list and menu tests.
#pragma once
#include <zenfold/pc/headless.h>
#include <zenfold/pc/keys.h>

#include <vector>

namespace script {

// Codes above 255 stand for extended keys: kExt + scan code.
inline constexpr int kExt = 0x100;
inline constexpr int Home = kExt + pc::scan::kHome, Up = kExt + pc::scan::kUp,
                     PgUp = kExt + pc::scan::kPgUp, Left = kExt + pc::scan::kLeft,
                     Right = kExt + pc::scan::kRight, End = kExt + pc::scan::kEnd,
                     Down = kExt + pc::scan::kDown, PgDn = kExt + pc::scan::kPgDn,
                     Ins = kExt + pc::scan::kIns, Del = kExt + pc::scan::kDel,
                     F1 = kExt + pc::scan::function_key(1), F2 = kExt + pc::scan::function_key(2),
                     AltX = kExt + pc::scan::kAltX, AltD = kExt + pc::scan::kAltD;
inline constexpr int Bs = pc::key::kBackspace, Tab = pc::key::kTab, Enter = pc::key::kEnter,
                     Esc = pc::key::kEsc;

using Keys = std::vector<int>;

// Queues the keys far enough apart that the error beeps of one key (two of
// 100 ms at most) are over before the next key arrives: a key pressed during
// a beep would cut it short.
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
