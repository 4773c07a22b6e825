// The terminal host: the machine shown in, and its keys read from, the
// terminal the program runs in.
#pragma once
#include <memory>
#include <string>

#include "pc/machine/machine.h"

namespace pc {

// Starts the terminal session; a terminal that cannot be used ends the
// program with one line on stderr and status 1.
std::unique_ptr<Host> make_terminal_host();

namespace term {
// One line over the bottom of the screen while the program runs (nothing
// once the terminal is put back: the caller says it on stderr then); the
// program's next drawing there covers it.
void tell_while_running(const std::string& line);
}  // namespace term

}  // namespace pc
