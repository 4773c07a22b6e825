// The entry points of the block scan's instruction-set variants.
#pragma once

#include <cstddef>
#include <cstdint>

#include "scan_state.h"
#include "sink.h"

namespace tolven {

// One compiled variant of the block scan (see block_scan.h).
using BlockRun = void (*)(scanstate& s, Sink& out, const std::uint8_t* d, std::size_t n);

BlockRun portable_block_run(bool analyze);
// nullptr where the build has no such variant.
BlockRun sse2_block_run(bool analyze);
BlockRun avx2_block_run(bool analyze);
BlockRun avx512_block_run(bool analyze);

}  // namespace tolven
