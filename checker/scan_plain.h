#pragma once

#include <cstdint>
#include <span>

#include "scan_state.h"
#include "sink.h"

namespace tolven {

// The scan of one whole file held in memory, one character at a time with
// one character of push-back, exactly as the rules read. It is the reference
// that the block scanner is checked against; the program uses the block
// scanner. `s` is reset first, keeping only `analyze`.
void scan_plain(std::span<const std::uint8_t> bytes, scanstate& s, Sink& out);

}  // namespace tolven
