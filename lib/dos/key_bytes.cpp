// Key bytes for the console routines: a byte ungetch pushed back, then the
// machine's; each read and look brings the BIOS data area's key buffer up
// to date, so that head and tail differ exactly while a key waits.
#include "dos/key_bytes.h"

#include <deque>

#include "capi/guard.h"
#include "common/module_reset.h"
#include "dos/video_alias.h"
#include "zenfold/pc/console.h"
#include "zenfold/pc/services.h"

namespace zf::dos {
namespace {

std::deque<int> g_unread;
const internal::ModuleReset unread_reset([] { g_unread.clear(); });

}  // namespace

int next_key_byte() {
    if (!g_unread.empty()) {
        const int b = g_unread.front();
        g_unread.pop_front();
        return b;
    }
    return capi::guarded([] {
        video_alias_step();
        pc::bios_data_sync(false);  // the cursor a program set in the data area
        const int b = pc::getch();
        pc::bios_data_keys(pc::kbhit() != 0);
        return b;
    });
}

bool key_byte_waiting() {
    return !g_unread.empty() || capi::guarded([] {
        video_alias_step();
        pc::bios_data_sync(false);
        const bool waiting = pc::kbhit() != 0;
        pc::bios_data_keys(waiting);
        return waiting;
    });
}

void unread_key_bytes(int first, int second) {
    if (second >= 0) g_unread.push_front(second);
    g_unread.push_front(first);
}

bool has_unread_bytes() {
    return !g_unread.empty();
}

}  // namespace zf::dos
