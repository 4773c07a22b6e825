// Builds for processors without the x86 vector variants.
#include "block_variants.h"

namespace tolven {

BlockRun sse2::block_run(Pass, bool) {
    return nullptr;
}
BlockRun avx2::block_run(Pass, bool) {
    return nullptr;
}

}  // namespace tolven
