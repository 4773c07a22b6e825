// The library under random calls. Each input is a sequence of calls of the
// routines of zenfold/c.h with arguments of any int and strings of any
// bytes, on the headless host over a patterned screen. The first byte picks
// the mode (window mode leaves out the routines that draw at the cursor or
// outside windows), whether the heap may fail, the display and the pattern. After every call the
// window table must agree with the windows opened, and in window mode the
// screen outside all windows must be the pattern; at the end, closing every
// window must give the pattern back. Between inputs the library and the
// machine go back to their start.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>

#include "call_input.h"
#include "calls.h"
#include "common/module_reset.h"
#include "drive_c.h"
#include "session.h"
#include "window_check.h"
#include "zenfold/c.h"
#include "zenfold/pc/headless.h"
#include "zenfold/pc/text_screen.h"

namespace {

constexpr int kCallsMax = 64;

void paint(unsigned seed) {
    for (int r = 0; r < pc::kScreenRows; ++r)
        for (int c = 0; c < pc::kScreenColumns; ++c) {
            const unsigned i = static_cast<unsigned>(r * pc::kScreenColumns + c) + seed * 7919u;
            pc::headless().poke(r, c,
                                {static_cast<unsigned char>('!' + i % 90),
                                 static_cast<unsigned char>((i * 37u + 11u) % 255u + 1u)});
        }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zf::internal::reset_library();
    pc::headless().reset();
    lib_fuzz::forget_search();

    FuzzedDataProvider input(data, size);
    const auto setup = input.ConsumeIntegral<std::uint8_t>();
    lib_fuzz::Session s;
    s.window_mode = (setup & 1) != 0;
    s.heap_failures = (setup & 4) != 0;
    pc::headless().set_mode((setup & 2) != 0 ? 7 : 3);
    pc::headless().set_drive_c(lib_fuzz::drive_c());
    paint(setup >> 3);
    s.background = pc::headless().vram();

    lib_fuzz::CallInput in(input, s);
    for (int n = 0; n < kCallsMax && !in.empty(); ++n) {
        if (!lib_fuzz::run_call(in, s)) return 0;  // cut short: no state to check
        lib_fuzz::check_table(s);
        if (s.window_mode) lib_fuzz::check_outside(s);
    }
    s.trace.emplace_back("wcloseall (the end)");
    pc::headless().fail_allocs(-1, 0);
    zf_wcloseall();
    s.closed_all();
    lib_fuzz::check_table(s);
    if (s.window_mode) lib_fuzz::check_first_screen(s);
    return 0;
}
