// A recording played back on another host (the terminal) at its own pace,
// for a user to watch: any key but Esc pauses and goes on, Esc stops the
// playback. Once it stops or the recording ends, the keys and the clock
// are the inner host's again and the program goes on. A program that asks
// what the recording does not hold stops it too, and the reason is written
// to standard error once the inner host is gone.
#pragma once
#include <memory>
#include <string>

#include "pc/machine/host.h"

namespace pc::record {

class Replay;

// A recording already read (read it before the terminal is touched, so
// that its faults are told on a terminal as it was).
std::unique_ptr<Host> make_playback_host(std::unique_ptr<Host> inner,
                                         std::unique_ptr<Replay> replay);

}  // namespace pc::record
