// Random key streams for the monkey runs: what a user leaning on the
// keyboard might send, with random pauses in program time between keys.
#pragma once
#include <cstdint>
#include <vector>

namespace monkey {

// A small generator of our own, so that a seed replays the same stream
// whatever standard library the build has.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next();
    // 0 to n - 1; n > 0.
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
    int between(int low, int high) { return low + below(high - low + 1); }
    bool one_in(int n) { return below(n) == 0; }

private:
    std::uint64_t state_;
};

struct KeyPress {
    int code;       // the character code, or the scan code of an extended key
    bool extended;  // queued as 0 and then the scan code
    int wait_ms;    // program time after the key read before it
};

using KeyStream = std::vector<KeyPress>;

// `count` key presses, held keys counted one by one.
KeyStream random_keys(Rng& rng, int count);

// Queues the keys on the headless host; returns the bytes queued.
int queue_keys(const KeyStream& keys);

// Keys `gap_ms` apart, long enough that the error beeps one key may cause
// are over before the next arrives (a key pressed during a beep is taken
// by the beep).
KeyStream spaced(const std::vector<int>& codes, int gap_ms = 300);
inline constexpr int kExt = 0x100;  // in spaced(): kExt + scan code

}  // namespace monkey
