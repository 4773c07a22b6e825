// Console input for C callers.
#include "capi/guard.h"
#include "zenfold/c.h"
#include "zenfold/pc/console.h"

using zf::capi::guarded;

extern "C" {

int zf_getch() {
    return guarded([] { return pc::getch(); });
}

int zf_kbhit() {
    return guarded([] { return pc::kbhit(); });
}

int zf_shiftstate() {
    return guarded([] { return pc::shift_state(); });
}

}  // extern "C"
