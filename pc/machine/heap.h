// Planned heap failures, for the headless host.
#pragma once

namespace pc {
// After `after` more successful requests, the next `count` fail.
void heap_fail(int after, int count);
}  // namespace pc
