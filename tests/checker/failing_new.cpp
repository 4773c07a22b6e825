// This test binary's operator new, which can fail one allocation on purpose.
#include "failing_new.h"

#include <cstdlib>
#include <new>

namespace {

// Replaces the global operator new and delete with versions built on malloc and free, keeping the
// count and the countdown per thread so that other threads neither disturb them nor fail.
thread_local long made = 0;
thread_local long fail_in = -1;

void* allocate(std::size_t size) {
    // With fail_in at 2, two calls pass and the third throws, leaving -1, so the failure disarms
    // itself.
    if (fail_in >= 0 && fail_in-- == 0) throw std::bad_alloc();
    ++made;
    // malloc(0) may return null, which would look like exhausted memory.
    if (void* p = std::malloc(size != 0 ? size : 1)) return p;
    throw std::bad_alloc();
}

}  // namespace

namespace tolven_test {

long allocations_made() {
    return made;
}
void fail_allocation(long n) {
    fail_in = n;
}

}  // namespace tolven_test

void* operator new(std::size_t size) {
    return allocate(size);
}
void* operator new[](std::size_t size) {
    return allocate(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
