// The recording format's words, shared by the recorder and the replay.
//
//   zfrec 1                   version line, always the first
//   start <us> <offset>       the wall clock (microseconds since 1970, UTC)
//                             at program time 0, and the local offset in s
//   step <us>                 how far one empty keyboard poll moves time
//   <tokens>                  the host calls from one keyboard look to the
//                             next, the look last
//   = <n>                     the line before, n more times
//   mark <name>               the screen at this point, for golden tests
//   # ...                     a comment
//
// Tokens, each with an optional *<n> for n in a row:
//   t  t+<d>      now_us: time unchanged, or d us later first
//   c             clock_at (the answer follows from start and the offset)
//   z<offset>     the local offset changed (before the c it applies to)
//   w  w+<d>      key_waiting, none: one step later, or d us later
//   W  W+<d>      key_waiting, one is waiting (d us later)
//   k<b>  k<b>+<d>  read_key gave byte b (after d us)
//   m<3|7>        video_mode; o<0|1> stdout_is_console; d<path> drive_c,
//                 with %XX for a space, '%', '*' or a byte outside 21h-7Eh
//   s<divisor>/<bits>  the speaker changed (checked, not answered)
//   x<status>  x<status>+<d>  run_command (C's system()): its answer, the
//                 command having taken d us; a replay gives the answer and
//                 runs nothing, so that the program takes the same path
//
// Tokens for answers that are mostly the usual one, written only where the
// answer differs from it (and the usual ones before it since the last token,
// so that a replay can tell which call an answer belongs to):
//   M<0|1>        has_mouse (usual: 0)
//   e  e<x>,<y>,<buttons>,<wheel>  mouse_event: none (usual), or the event,
//                 x and y in the driver's pixels
//   i<0|1>  i<0|1>+<d>  wait_key_or_mouse: 1 a key (usual), 0 a mouse event
//   K<word>       key_word (usual: 0)
//   S<word>       shift_state (usual: 0)
//
// The terminal's size notice is the host's own: no call tells the program
// of it, so nothing of it is written (what keys reach the program while it
// shows are written as keys).
//
// A reader refuses what lies outside the limits below, naming the line, so
// that a file from anywhere costs bounded memory and time: numbers are
// decimal, without a sign unless one may be negative.
#pragma once
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "pc/machine/host.h"

namespace pc::record {

constexpr int kVersion = 1;
constexpr std::int64_t kStepUs = 10'000;

// The whole file, one line (its newline aside), the lines and the tokens.
constexpr std::size_t kMaxFileBytes = 32u << 20;
constexpr std::size_t kMaxLineBytes = 64u << 10;
constexpr std::size_t kMaxLines = 2'000'000;
constexpr std::size_t kMaxTokens = 4'000'000;
// "*<n>": 1 to this; "= <n>": 0 to this.
constexpr std::int64_t kMaxCount = 1'000'000;
constexpr std::int64_t kMaxRepeat = 1'000'000;
// The calls a recording answers in all, counts and folds played out
// (a headless replay takes about a quarter of a microsecond for each).
constexpr std::int64_t kMaxCalls = 100'000'000;
// Program time: each "+<d>" and all of them together, with a step for
// each "w" without one (31 days).
constexpr std::int64_t kMaxProgramUs = 31LL * 86'400 * 1'000'000;
// start: 1970 to the end of 9999; offsets (start, z) within a day either
// way; step from 1 us to 10 s.
constexpr std::int64_t kMaxStartUs = 253'402'300'799'999'999;
constexpr long kMaxOffsetS = 86'399;
constexpr std::int64_t kMaxStepUs = 10'000'000;
// k: 0 to 255; s: divisor 0 to 65535, bits 0 to 255; K and S: 0 to 65535;
// e: x and y 0 to 65535, buttons 0 to 7, wheel -32768 to 32767; x: -1 to
// 65535 (a wait status, or -1 for a command that could not run).
constexpr std::int64_t kMaxWord = 65535;
constexpr std::int64_t kMaxMousePixel = 65535;
constexpr std::int64_t kMaxMouseButtons = 7;
constexpr std::int64_t kMaxWheel = 32767;
constexpr std::int64_t kMaxStatus = 65535;
// A drive path (unescaped, no NUL) and a mark name (20h-7Eh without '/'
// or '\', so that it can name a file).
constexpr std::size_t kMaxPathBytes = 4096;
constexpr std::size_t kMaxMarkBytes = 200;

std::string escape_path(std::string_view path);
// False on a '%' without two hex digits after it, or %00.
bool unescape_path(std::string_view text, std::string& out);

// `text` for a message: bytes outside 20h-7Eh and '\' as \xNN or \\, so
// that a file cannot reach the terminal with its own control sequences.
std::string printable(std::string_view text);

// a + b, held at the int64 range instead of overflowing.
inline std::int64_t add_held(std::int64_t a, std::int64_t b) {
    std::int64_t r = 0;
    if (__builtin_add_overflow(a, b, &r))
        return b > 0 ? std::numeric_limits<std::int64_t>::max()
                     : std::numeric_limits<std::int64_t>::min();
    return r;
}

// a - b, held the same way.
inline std::int64_t sub_held(std::int64_t a, std::int64_t b) {
    std::int64_t r = 0;
    if (__builtin_sub_overflow(a, b, &r))
        return b < 0 ? std::numeric_limits<std::int64_t>::max()
                     : std::numeric_limits<std::int64_t>::min();
    return r;
}

// The date and time of local microseconds since 1970, as DateTime.
DateTime local_datetime(std::int64_t local_us);

}  // namespace pc::record
