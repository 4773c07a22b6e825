// delay()'s wait on the time of day, shared with the error beep, which
// waits the same way but leaves a key that ends it for the field to read.
#pragma once

namespace zf::internal {

// Waits `hundredths` by the clock's seconds and hundredths, ending early
// when a key waits; looks at the keyboard once more at the end, as delay()
// does before it reads. True when a key waits.
bool wait_unless_key(int hundredths);

}  // namespace zf::internal
