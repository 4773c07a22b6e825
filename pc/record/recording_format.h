// The recording format's words, shared by the recorder and the replay.
//
//   zfrec 1                   version line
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
//   m<n>          video_mode; o<0|1> stdout_is_console; d<path> drive_c,
//                 with %XX for a space, '%', '*' or a byte outside 21h-7Eh
//   s<divisor>/<bits>  the speaker changed (checked, not answered)
//
// The terminal's size notice is the host's own: no call tells the program
// of it, so nothing of it is written (what keys reach the program while it
// shows are written as keys).
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "pc/machine/host.h"

namespace pc::record {

constexpr int kVersion = 1;
constexpr std::int64_t kStepUs = 10'000;

std::string escape_path(std::string_view path);
std::string unescape_path(std::string_view text);

// The date and time of local microseconds since 1970, as DateTime.
DateTime local_datetime(std::int64_t local_us);

}  // namespace pc::record
