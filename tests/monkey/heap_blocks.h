// The heap blocks the library holds: every pc::halloc that succeeded and
// was not given back through pc::hfree. Once a program is over it should
// hold none; a block held by a global would pass the leak checker. The
// monkeys link with -Wl,--wrap for it (see CMakeLists.txt).
#pragma once
#include <string>

namespace monkey {

long heap_blocks_held();

// What is wrong with the blocks held once the program is over; empty when
// it holds none.
std::string heap_faults();

}  // namespace monkey
