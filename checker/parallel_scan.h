// The check of a large file in chunks scanned side by side, with the same
// messages and end state as the scan in order.
#pragma once

#include <cstdint>

#include "chunk_scan.h"
#include "fast_scanner.h"
#include "scan_state.h"
#include "sink.h"
#include "source.h"

namespace tolven {

struct ParallelPlan {
    ChunkPlan chunks;
    // Threads besides the caller's, which scans chunks too while it waits;
    // with none, the caller scans every chunk itself, in order.
    unsigned workers = 0;
    Isa isa = Isa::portable;
};

// The plan for this machine: chunks of 256 kB, a worker for each processor
// this process may run on, up to four, less the caller's.
ParallelPlan default_parallel_plan();

// Whether a file of `size` bytes is worth checking in chunks.
bool worth_parallel(std::uint64_t size, const ParallelPlan& plan);

// How much of a file the chunks took, and how much was scanned in order.
struct ChunkStats {
    std::uint64_t bytes = 0;
    std::uint64_t in_order = 0;
};

// The scan of the file `in` from its start, as scanfile
// does it: `state` is reset first, messages go to `out` in order, and false
// means a read failed, after the bytes before it have been scanned.
bool scan_parallel(PositionalSource& in, scanstate& state, Sink& out, const ParallelPlan& plan,
                   ChunkStats* stats = nullptr);

}  // namespace tolven
