// The demonstration's windows tour looped for a day of program time on the
// headless host, the frame around it opened as start-up opens it. Goals:
// resident memory grows no more than a few MB after the first round; the
// window count and the open files end as they started.
#include <benchmark/benchmark.h>

#include "bench/soak/process_usage.h"
#include "demo/demo.h"
#include "screen/wintable.h"
#include "zenfold/input.h"
#include "zenfold/pc/headless.h"
#include "zenfold/pc/keys.h"
#include "zenfold/screen.h"

namespace {

constexpr long kDayMs = 24L * 60 * 60 * 1000;
// Enter, this long after the round starts, finds the tour waiting for it:
// its delays (72 s of them), which a key would cut short, are over by then.
constexpr int kEnterAfterMs = 80000;

void BM_TourForADay(benchmark::State& state) {
    pc::Headless& h = pc::headless();
    h.set_time(2026, 12, 20, 14, 5, 0);
    const int fds_before = soak::open_fds();
    const int windows_before = zf::scr::table.open;
    zf::setmscroll(1);
    zf::curoff();
    zf::cls();
    zf::setattr(0x4F);
    demo::helpwin = zf::wopen(20, 6, 24, 74, 2);
    demo::showhelp(demo::kHelpMenu);
    zf::setattr(demo::kClockAttr);
    demo::clockwin = zf::wopen(demo::kClockTop, demo::kClockLeft, demo::kClockBottom,
                               demo::kClockRight, demo::kClockBorder);
    const int frame = zf::scr::table.open;
    long rounds = 0, after_first_kb = 0;
    for (auto _ : state) {
        while (h.now_ms() < kDayMs) {
            h.wait(kEnterAfterMs);
            h.key(pc::key::kEnter);
            demo::demowindows();
            demo::showhelp(demo::kHelpMenu);
            if (h.keys_left() != 0 || zf::scr::table.open != frame)
                return state.SkipWithError("a round did not end as the tour ends");
            if (++rounds == 1) after_first_kb = soak::resident_kb();
        }
    }
    const long end_kb = soak::resident_kb();
    zf::wclose(demo::clockwin);
    zf::wclose(demo::helpwin);
    state.counters["rounds"] = static_cast<double>(rounds);
    state.counters["program_hours"] = static_cast<double>(h.now_ms()) / 3600000;
    state.counters["rss_first_round_kb"] = static_cast<double>(after_first_kb);
    state.counters["rss_end_kb"] = static_cast<double>(end_kb);
    state.counters["rss_growth_kb"] = static_cast<double>(end_kb - after_first_kb);
    state.counters["windows_start"] = windows_before;
    state.counters["windows_end"] = zf::scr::table.open;
    state.counters["fds_start"] = fds_before;
    state.counters["fds_end"] = soak::open_fds();
}
BENCHMARK(BM_TourForADay)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
