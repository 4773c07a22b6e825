// The one-character reference scan that the block scan is checked against.
#pragma once

#include <cstdint>
#include <span>

#include "scan_state.h"
#include "sink.h"

namespace tolven {

// The scan of one whole file held in memory, one character at a time with
// one character of push-back: the rules in their simplest form, kept so the
// block scanner can be checked against it. The program uses the block
// scanner. `s` is reset first, keeping only its settings.
void scan_plain(std::span<const std::uint8_t> bytes, scanstate& s, Sink& out);

}  // namespace tolven
