// The block scan with the table-lookup classifier, for any processor.
#include "block_scan.h"
#include "block_variants.h"

namespace tolven {

BlockRun portable_block_run(Pass pass) {
    return variant<PortableMasks>(pass);
}

}  // namespace tolven
