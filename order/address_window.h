// The name and address window: eight fields edited in a loop that the
// cursor keys move through, until Esc.
#pragma once

namespace order {

// The field that follows field `index` when `key` (as wedit returns it)
// ended it, or -1 for Esc, which leaves the window.
int next_field(int index, int key);

void getaddress();

}  // namespace order
