// The block scan with the table-lookup classifier, for any processor.
#include "block_scan.h"
#include "block_variants.h"

namespace tolven {

BlockRun portable_block_run(bool analyze) {
    return analyze ? &BlockScan<PortableMasks>::run<true> : &BlockScan<PortableMasks>::run<false>;
}

}  // namespace tolven
