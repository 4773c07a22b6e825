// The C library heap as DOS gives it, with failures a test can plan.
#include "pc/machine/heap.h"

#include <cstdlib>

#include "zenfold/pc/services.h"

namespace pc {
namespace {
int g_succeed_before_fail = -1;  // -1: no failure planned
int g_fail_count = 0;
}  // namespace

void heap_fail(int after, int count) {
    g_succeed_before_fail = after;
    g_fail_count = count;
}

void* halloc(std::size_t bytes) {
    if (g_succeed_before_fail == 0 && g_fail_count > 0) {
        if (--g_fail_count == 0) g_succeed_before_fail = -1;
        return nullptr;
    }
    if (g_succeed_before_fail > 0) --g_succeed_before_fail;
    return std::malloc(bytes ? bytes : 1);
}

void hfree(void* block) {
    std::free(block);
}

}  // namespace pc
