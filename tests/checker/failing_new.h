// Allocations that fail on purpose: this test binary's operator new counts
// the allocations of the calling thread and can fail one of them.
#pragma once

namespace tolven_test {

// The allocations this thread has made so far.
long allocations_made();
// The allocation `n` allocations from now on this thread throws
// std::bad_alloc (0: the next one); the others go on as usual. -1 disarms.
void fail_allocation(long n);

}  // namespace tolven_test
