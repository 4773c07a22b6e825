// The block scan with the table-lookup classifier, for any processor.
#define TOLVEN_ISA portable

#include "block_scan.h"
#include "block_variants.h"
#include "portable_masks.h"

namespace tolven::portable {

BlockRun block_run(Pass pass, bool line_comments) {
    return block_scan_for<PortableMasks>(pass, line_comments);
}

}  // namespace tolven::portable
