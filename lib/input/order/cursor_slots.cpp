// cursave/currestore with ten slots, so that nested code can each put the
// cursor back where it found it.
#include <cstdint>

#include "common/module_reset.h"
#include "input/cursor_bios.h"
#include "zenfold/input.h"

namespace zf {
namespace {

constexpr int kSlots = 10;

struct SavedCursor {
    std::int16_t used;
    std::uint16_t position;  // row in the high byte, column in the low
};
SavedCursor slots[kSlots];

const internal::ModuleReset slots_reset([] {
    for (SavedCursor& s : slots) s = {};
});

}  // namespace

int cursave() {
    std::uint16_t position = cursor_word();
    for (int i = 0; i < kSlots; ++i) {
        if (!slots[i].used) {
            slots[i] = {1, position};
            return i;
        }
    }
    return -1;
}

void currestore(int slot) {
    // A number cursave is not holding (-1 from a full table, a slot already
    // restored, anything out of range) leaves the cursor alone.
    if (slot < 0 || slot >= kSlots || !slots[slot].used) return;
    set_cursor_word(slots[slot].position);
    slots[slot].used = 0;
}

}  // namespace zf
