// cursave/currestore keeping one position, returned packed as
// row * 256 + column.
#include <cstdint>

#include "common/module_reset.h"
#include "input/cursor_bios.h"
#include "zenfold/input.h"

namespace zf {
namespace {

std::uint16_t kept = 0;
const internal::ModuleReset keep_reset([] { kept = 0; });

}  // namespace

int cursave() {
    kept = cursor_word();
    return kept;
}

void currestore(int position) {
    // cursave never returns anything outside 0 to FFFFh (so never -1): such a
    // number leaves the cursor alone.
    if (position < 0 || position > 0xFFFF) return;
    set_cursor_word(position == 0 ? kept : static_cast<std::uint16_t>(position));
}

}  // namespace zf
