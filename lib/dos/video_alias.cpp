// The video segments at the addresses old programs wrote as numbers:
// (char far *)0xB8000000 and 0xB0000000, each a fixed mapping made only
// where the address is free. The mapping is memory of its own, kept in
// step with the machine's video memory at every key look, wait, interrupt
// call and console output of these routines, and as the program ends:
// bytes the program wrote there since the last step go to the machine,
// bytes the machine changed come back.
#include "dos/video_alias.h"

// Elsewhere (Windows) no mapping: programs reach video memory through MK_FP.
#if defined(__linux__)
#include <sys/mman.h>
#endif

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "capi/guard.h"
#include "common/module_reset.h"
#include "dos/dos_api.h"
#include "zenfold/pc/services.h"

namespace zf::dos {
namespace {

[[maybe_unused]] constexpr std::size_t kSpan = 0x10000;  // what the mapping reserves
constexpr std::size_t kKept = 0x4000;                    // what is kept in step: four pages

struct Alias {
    std::uint16_t segment;
    std::uintptr_t address;
    unsigned char* mapped = nullptr;
    unsigned char* machine = nullptr;  // its video memory, once known
    unsigned char kept[kKept] = {};    // both sides' bytes at the last step
};

Alias g_aliases[] = {{0xB800, 0xB8000000u}, {0xB000, 0xB0000000u}};
bool g_tried = false;

// As a fresh machine's page 0, so that the next step takes only what the
// program wrote after it.
void as_fresh(Alias& a) {
    std::memset(a.mapped, 0, kKept);
    for (std::size_t i = 0; i < 4000; i += 2) a.mapped[i] = 0x20, a.mapped[i + 1] = 0x07;
    std::memcpy(a.kept, a.mapped, kKept);
}

// A fresh machine (the tests' reset) starts the mapping afresh too.
const internal::ModuleReset alias_reset([] {
    for (Alias& a : g_aliases)
        if (a.mapped) as_fresh(a);
});

void copy(Alias& a, unsigned char* machine) {
    if (std::memcmp(a.mapped, a.kept, kKept) == 0 && std::memcmp(machine, a.kept, kKept) == 0)
        return;
    for (std::size_t i = 0; i < kKept; ++i) {
        if (a.mapped[i] != a.kept[i])
            machine[i] = a.mapped[i];
        else if (machine[i] != a.kept[i])
            a.mapped[i] = machine[i];
        a.kept[i] = machine[i];
    }
}

void step(Alias& a) {
    if (!a.mapped) return;
    a.machine = pc::mk_fp(a.segment, 0);
    copy(a, a.machine);
}

// At the exit, with no call of the machine's (its host may be ending).
void last_step() {
    for (Alias& a : g_aliases)
        if (a.mapped && a.machine) copy(a, a.machine);
}

}  // namespace

void video_alias_step() {
    if (!g_tried) return;
    capi::guarded([] {
        for (Alias& a : g_aliases) step(a);
    });
    // What the program writes last, just before it ends, is shown too: the
    // host put itself in place by now, so this runs before the host ends.
    static bool at_exit = false;
    if (!at_exit && g_aliases[0].mapped) at_exit = std::atexit(last_step) == 0;
}

}  // namespace zf::dos

extern "C" {

int zfdos_video_alias(void) {
    using zf::dos::g_aliases;
    if (!zf::dos::g_tried) {
        zf::dos::g_tried = true;
#if defined(__linux__) && defined(MAP_FIXED_NOREPLACE)
        for (auto& a : g_aliases) {
            void* p =
                mmap(reinterpret_cast<void*>(a.address), zf::dos::kSpan, PROT_READ | PROT_WRITE,
                     MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED_NOREPLACE, -1, 0);
            if (p == MAP_FAILED) continue;
            if (p != reinterpret_cast<void*>(a.address)) {  // a kernel that took the flag as a hint
                munmap(p, zf::dos::kSpan);
                continue;
            }
            a.mapped = static_cast<unsigned char*>(p);
            zf::dos::as_fresh(a);
        }
#endif
    }
    return g_aliases[0].mapped != nullptr;
}

}  // extern "C"
