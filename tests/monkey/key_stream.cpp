#include "monkey/key_stream.h"

#include <zenfold/pc/headless.h>
#include <zenfold/pc/keys.h>

#include <iterator>

namespace monkey {

std::uint64_t Rng::next() {
    // splitmix64
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

namespace {

using namespace pc;

constexpr int kMoveKeys[] = {scan::kUp,  scan::kDown, scan::kLeft, scan::kRight, scan::kHome,
                             scan::kEnd, scan::kPgUp, scan::kPgDn, scan::kIns,   scan::kDel};
constexpr int kOddExtended[] = {scan::kShiftTab,     scan::kCtrlAt,       132 /* Ctrl-PgUp */,
                                118 /* Ctrl-PgDn */, 115 /* Ctrl-Left */, 1 /* Alt-Esc */};

KeyPress ordinary(int code) {
    return {code, false, 0};
}
KeyPress extended(int code) {
    return {code, true, 0};
}

// Alt with a letter or the top row: scan codes 16-25, 30-38, 44-50 and
// 120-131.
int alt_key(Rng& rng) {
    const int n = rng.below(10 + 9 + 7 + 12);
    if (n < 10) return scan::kAltQ + n;
    if (n < 19) return 30 + n - 10;
    if (n < 26) return 44 + n - 19;
    return scan::kAlt1 + n - 26;
}

// One key, by rough weights: mostly printable text, then moving keys,
// Enter, Backspace, the function and Alt keys, Esc now and then.
KeyPress one_key(Rng& rng) {
    const int n = rng.below(100);
    if (n < 40) return ordinary(rng.between(key::kSpace, '~'));
    if (n < 44) return ordinary(rng.one_in(2) ? 'y' : 'n');  // the order's questions
    if (n < 52) return ordinary(key::kEnter);
    if (n < 54) return ordinary(key::kEsc);
    if (n < 59) return ordinary(key::kBackspace);
    if (n < 61) return ordinary(key::kTab);
    if (n < 75) return extended(kMoveKeys[rng.below(static_cast<int>(std::size(kMoveKeys)))]);
    if (n < 81) return extended(scan::function_key(rng.between(1, 10)));
    if (n < 88) return extended(alt_key(rng));
    if (n < 91) return extended(kOddExtended[rng.below(static_cast<int>(std::size(kOddExtended)))]);
    if (n < 94) return ordinary(rng.between(1, 31));  // control characters
    return ordinary(rng.between(127, 255));           // DEL and the upper half
}

// Mostly quick typing, sometimes a pause long enough for the timed parts
// (delays, the clock, the tune) to run out.
int random_wait(Rng& rng) {
    const int n = rng.below(1000);
    if (n < 700) return rng.below(120);
    if (n < 940) return rng.between(120, 900);
    if (n < 995) return rng.between(900, 6000);
    return rng.between(6000, 40000);
}

}  // namespace

KeyStream random_keys(Rng& rng, int count) {
    KeyStream keys;
    keys.reserve(static_cast<std::size_t>(count));
    while (static_cast<int>(keys.size()) < count) {
        KeyPress k = one_key(rng);
        k.wait_ms = random_wait(rng);
        keys.push_back(k);
        // A held key: the keyboard repeats it with no pause between.
        if (rng.one_in(40)) {
            const int repeats = rng.between(5, 200);
            for (int i = 0; i < repeats && static_cast<int>(keys.size()) < count; ++i)
                keys.push_back({k.code, k.extended, 0});
        }
    }
    return keys;
}

int queue_keys(const KeyStream& keys) {
    Headless& h = headless();
    int bytes = 0;
    for (const KeyPress& k : keys) {
        h.wait(k.wait_ms);
        if (k.extended)
            h.scan(k.code);
        else
            h.key(k.code);
        bytes += k.extended ? 2 : 1;
    }
    return bytes;
}

KeyStream spaced(const std::vector<int>& codes, int gap_ms) {
    KeyStream keys;
    for (int c : codes)
        keys.push_back(c >= kExt ? KeyPress{c - kExt, true, gap_ms} : KeyPress{c, false, gap_ms});
    return keys;
}

}  // namespace monkey
