// Reads of the clock by a program that waits for it to move.
#pragma once
#include <cstdint>

namespace zf::dos {

// A read of the clock (`kind` says which) that gave `stamp`. A program
// that waits by reading the clock until it moves reads the same time
// again and again: a read that repeats the last one looks at the keys, so
// that the screen shows and the headless host's time passes.
void clock_read(int kind, std::uint32_t stamp);

}  // namespace zf::dos
