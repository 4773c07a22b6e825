// The Windows console host: the machine shown in, and its keys read from,
// the console the program runs in.
#pragma once
#include <memory>

#include "pc/machine/machine.h"

namespace pc {

// Starts on the console; one that cannot be used ends the program with
// one line on stderr and status 1.
std::unique_ptr<Host> make_windows_host();

}  // namespace pc
