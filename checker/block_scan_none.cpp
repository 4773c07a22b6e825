// Builds for processors without the x86 vector variants.
#include "block_variants.h"

namespace tolven {

BlockRun sse2_block_run(Pass) {
    return nullptr;
}
BlockRun avx2_block_run(Pass) {
    return nullptr;
}

}  // namespace tolven
