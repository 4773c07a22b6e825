// The block scan with the table-lookup classifier, for any processor.
#define TOLVEN_ISA portable

#include "block_scan.h"
#include "block_variants.h"
#include "portable_masks.h"

namespace tolven::portable {

BlockRun block_run(Pass pass) {
    return block_scan_for<PortableMasks>(pass);
}

}  // namespace tolven::portable
