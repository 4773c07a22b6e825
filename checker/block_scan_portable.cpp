#include "block_scan.h"
#include "block_variants.h"

namespace tolven {

BlockRun portable_block_run(bool analyze) {
    return analyze ? &BlockScan<PortableMasks>::run<true> : &BlockScan<PortableMasks>::run<false>;
}

}  // namespace tolven
