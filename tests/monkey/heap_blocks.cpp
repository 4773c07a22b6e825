/*
 * Keeps one running count by standing between callers and the library's allocation routines: each
 * wrapper adjusts the count and passes the call on.
 */
#include "monkey/heap_blocks.h"

#include <cstddef>

// The wrapped routines are pc::halloc(std::size_t) and pc::hfree(void*), by
// their mangled names.
extern "C" void* __real__ZN2pc6hallocEm(std::size_t bytes);
extern "C" void __real__ZN2pc5hfreeEPv(void* block);

namespace monkey {
namespace {
long g_held = 0;
}

long heap_blocks_held() {
    return g_held;
}

std::string heap_faults() {
    if (g_held == 0) return "";
    return "the library still holds " + std::to_string(g_held) + " heap blocks\n";
}

}  // namespace monkey

extern "C" void* __wrap__ZN2pc6hallocEm(std::size_t bytes) {
    void* block = __real__ZN2pc6hallocEm(bytes);
    if (block) ++monkey::g_held;
    return block;
}

extern "C" void __wrap__ZN2pc5hfreeEPv(void* block) {
    // Freeing null gives back no block, so it must leave the count alone, as a failed allocation
    // does.
    if (block) --monkey::g_held;
    __real__ZN2pc5hfreeEPv(block);
}
