// The list of module resets and the call that runs them all.
#include "common/module_reset.h"

namespace zf::internal {
namespace {

// Far more than the modules with state; plain zero-initialised storage, so
// it is ready before any module's static object registers.
constexpr int kResetsMax = 32;
ResetFunction resets[kResetsMax];
int reset_count = 0;

}  // namespace

ModuleReset::ModuleReset(ResetFunction reset) {
    if (reset_count < kResetsMax) resets[reset_count++] = reset;
}

void reset_library() {
    for (int i = 0; i < reset_count; ++i) resets[i]();
}

}  // namespace zf::internal
