// ZENFOLD_RECORD and ZENFOLD_REPLAY for a host that shows a program to its
// user (the terminal, the Windows console): the run recorded to a file, or
// a recording played back, around the host `make` makes.
#pragma once
#include <memory>
#include <string>

#include "pc/machine/host.h"

namespace pc::record {

struct RecordingHooks {
    // Tells a failed write while the program runs (nullptr: stderr at the end only).
    void (*report)(const std::string& line) = nullptr;
    // Called once a recording has begun, e.g. to flush it from a signal handler.
    void (*started)() = nullptr;
};

// Both set, or a file that cannot be read or written, ends the program with
// one line; both are opened before `make` is called, so before the user's
// screen is touched (a pipe or a FIFO can be read only once).
std::unique_ptr<Host> host_from_environment(std::unique_ptr<Host> (*make)(),
                                            const RecordingHooks& hooks = {});

}  // namespace pc::record
