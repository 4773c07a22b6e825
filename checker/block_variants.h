// The entry points of the block scan's instruction-set variants.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "scan_state.h"
#include "sink.h"

namespace tolven {

// What the block scan does with ordinary text: count the balances (the
// check), apply the analysis rules, or only collect the characters the
// rules take (the balance characters, ";" and the "r" of a lone "for",
// kept as kForEvent) into the sink, for the rules to take later.
enum class Pass { check, analyze, collect };
inline constexpr int kForEvent = 'r';

// The bytes of the stream kept in front of each piece the block scan takes
// (zeros before the file's start).
inline constexpr std::size_t kHistoryBytes = 64;
using History = std::array<std::uint8_t, kHistoryBytes>;

// One compiled variant of the block scan (see block_scan.h).
using BlockRun = void (*)(scanstate& s, Sink& out, const std::uint8_t* d, std::size_t n);

// Each variant's code lives in the namespace of its instruction set
// (isa_namespace.h); these give its entry point for `pass`, with or
// without "//" comments, or nullptr where the build has no such variant.
namespace portable {
BlockRun block_run(Pass pass, bool line_comments);
}
namespace sse2 {
BlockRun block_run(Pass pass, bool line_comments);
}
namespace avx2 {
BlockRun block_run(Pass pass, bool line_comments);
}

}  // namespace tolven
