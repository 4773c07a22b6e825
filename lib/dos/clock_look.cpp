#include "dos/clock_look.h"

#include "capi/guard.h"
#include "common/module_reset.h"
#include "dos/video_alias.h"
#include "zenfold/pc/console.h"
#include "zenfold/pc/services.h"

namespace zf::dos {
namespace {

struct Last {
    int kind = -1;
    std::uint32_t stamp = 0;
};
Last g_last;
const internal::ModuleReset last_reset([] { g_last = Last{}; });

}  // namespace

void clock_read(int kind, std::uint32_t stamp) {
    const bool again = g_last.kind == kind && g_last.stamp == stamp;
    g_last = {kind, stamp};
    if (!again) return;
    capi::guarded([] {
        video_alias_step();
        pc::bios_data_keys(pc::kbhit() != 0);
    });
}

}  // namespace zf::dos
