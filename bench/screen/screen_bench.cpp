// Screen and windows speed, on the headless host, against the ncurses panel
// library (top_panel + update_panels + doupdate on a terminal made with
// newterm writing to /dev/null).
//
//   zenfold/bring_to_top  the bottom window of 25 overlapping 40x12 bordered
//                         windows brought to the top and written to
//   zenfold/open_close    a 40x12 bordered window opened and closed over 24
//   zenfold/scroll_wputs  "\n" and an 80-character line written into a
//                         scrolling 21x80 bordered window (BIOS and memory)
//   zenfold/wactivate_only  the same bring-to-top without the write
//   copies/bring_to_top   the memory copies that bringing the bottom of 25
//                         windows to the top must do: 6 copies of each lifted
//                         window's rectangle (row by row on the video side)
//   panel/...             the same work with the panel library
//
// Each reports ops/s; after the run a summary gives the ratios and the goals
// (each of ours at least 10 times the panel library's ops/s; bringing to the
// top within 3 times the cost of its memory copies).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <deque>
#include <map>
#include <string>

#include "common/module_reset.h"
#include "panel_side.h"
#include "zenfold/pc/headless.h"
#include "zenfold/screen.h"

namespace {

constexpr int kWindows = 25;

void count_ops(benchmark::State& state) {
    state.counters["ops/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// A fresh machine in the given mode and the library as at program start,
// so that its first look finds the mode (programs set the mode once).
void fresh_machine(int mode, int mscroll) {
    zf::internal::reset_library();
    pc::headless().reset();
    pc::headless().set_mode(mode);
    zf::setmscroll(mscroll);
    pc::headless().fill(0xB1, 0x17);
}

std::deque<int> open_stack(int n) {
    std::deque<int> stack;
    for (int i = 0; i < n; ++i) {
        zf::setattr(0x10 + i % 7);
        const int w = zf::wopen(i % 13, (i * 3) % 40, i % 13 + 11, (i * 3) % 40 + 39, 1 + i % 5);
        zf::wprintf(w, "window %d", w);
        stack.push_back(w);
    }
    return stack;
}

// Brings the bottom window of the stack to the top, round and round;
// `write` also writes into it once it is on top.
void bring_to_top(benchmark::State& state, bool write) {
    fresh_machine(static_cast<int>(state.range(0)), 0);
    std::deque<int> stack = open_stack(kWindows);
    for (auto _ : state) {
        const int w = stack.front();
        stack.pop_front();
        zf::wactivate(w);
        if (write) zf::wputat(w, 1, 0, "written on top");
        stack.push_back(w);
    }
    count_ops(state);
    zf::wcloseall();
}

void zenfold_bring_to_top(benchmark::State& state) {
    bring_to_top(state, true);
}
BENCHMARK(zenfold_bring_to_top)->Name("zenfold/bring_to_top/mode")->Arg(3)->Arg(7);

// wactivate alone, for the comparison with its memory copies.
void zenfold_activate_only(benchmark::State& state) {
    bring_to_top(state, false);
}
BENCHMARK(zenfold_activate_only)->Name("zenfold/wactivate_only/mode")->Arg(3)->Arg(7);

void zenfold_open_close(benchmark::State& state) {
    fresh_machine(static_cast<int>(state.range(0)), 0);
    open_stack(kWindows - 1);
    for (auto _ : state) {
        const int w = zf::wopen(6, 20, 17, 59, 1);
        zf::wclose(w);
    }
    count_ops(state);
    zf::wcloseall();
}
BENCHMARK(zenfold_open_close)->Name("zenfold/open_close/mode")->Arg(3)->Arg(7);

const char kLine[] =
    "\n0123456789abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ01234567";
static_assert(sizeof kLine == 82, "a line feed and 80 characters");

void zenfold_scroll_wputs(benchmark::State& state) {
    fresh_machine(3, static_cast<int>(state.range(0)));
    const int w = zf::wopen(2, 0, 22, 79, 1);
    for (auto _ : state) zf::wputs(w, kLine);
    count_ops(state);
    zf::wcloseall();
}
BENCHMARK(zenfold_scroll_wputs)->Name("zenfold/scroll_wputs/mscroll")->Arg(0)->Arg(1);

// The copies of one bring-to-top of the bottom of 25 windows: every window is
// lifted and placed once, each step three copies of its rectangle (screen to
// scratch, save buffer to screen, scratch to save buffer).
void copies_bring_to_top(benchmark::State& state) {
    static unsigned char vram[4000];
    static unsigned char scratch[4000];
    static unsigned char saves[kWindows][12 * 40 * 2];
    // Sizes known only at run time, as a window's are.
    static volatile int volatile_rows = 12, volatile_bytes = 80;
    const int rows = volatile_rows;
    const std::size_t bytes = static_cast<std::size_t>(volatile_bytes);
    for (auto _ : state) {
        for (int k = 0; k < kWindows; ++k) {
            unsigned char* at = vram + (k % 13) * 160 + ((k * 3) % 40) * 2;
            for (int step = 0; step < 2; ++step) {
                for (int r = 0; r < rows; ++r)
                    std::memcpy(scratch + r * bytes, at + r * 160, bytes);
                for (int r = 0; r < rows; ++r)
                    std::memcpy(at + r * 160, saves[k] + r * bytes, bytes);
                std::memcpy(saves[k], scratch, rows * bytes);
                benchmark::ClobberMemory();
            }
        }
        benchmark::DoNotOptimize(vram);
    }
    count_ops(state);
}
BENCHMARK(copies_bring_to_top)->Name("copies/bring_to_top");

void panel_bring_to_top(benchmark::State& state) {
    panel_side::start(kWindows);
    for (auto _ : state) panel_side::bring_bottom_to_top_and_write();
    count_ops(state);
    panel_side::stop();
}
BENCHMARK(panel_bring_to_top)->Name("panel/bring_to_top");

void panel_open_close(benchmark::State& state) {
    panel_side::start(kWindows - 1);
    for (auto _ : state) panel_side::open_close();
    count_ops(state);
    panel_side::stop();
}
BENCHMARK(panel_open_close)->Name("panel/open_close");

void panel_scroll(benchmark::State& state) {
    panel_side::start(0);
    panel_side::start_scroller();
    for (auto _ : state) panel_side::scroll_line(kLine + 1);
    count_ops(state);
    panel_side::stop();
}
BENCHMARK(panel_scroll)->Name("panel/scroll_wputs");

// Keeps every run's ops/s for the summary.
class Summary : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        // One run per benchmark, or with --benchmark_repetitions the median.
        for (const Run& r : runs) {
            auto it = r.counters.find("ops/s");
            if (it == r.counters.end()) continue;
            if (r.run_type == Run::RT_Iteration && r.repetitions <= 1)
                ops[r.run_name.str()] = it->second.value;
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
                ops[r.run_name.str()] = it->second.value;
        }
    }
    std::map<std::string, double> ops;
};

void line(const Summary& s, const char* ours, const char* theirs) {
    auto a = s.ops.find(ours), b = s.ops.find(theirs);
    if (a == s.ops.end() || b == s.ops.end()) return;
    const double ratio = a->second / b->second;
    std::printf("%-32s %12.0f ops/s   %-20s %10.0f ops/s   ratio %7.1fx  %s\n", ours, a->second,
                theirs, b->second, ratio,
                ratio >= 10 ? "(goal >= 10x: met)" : "(goal >= 10x: MISSED)");
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Summary summary;
    benchmark::RunSpecifiedBenchmarks(&summary);
    std::printf("\nSummary (ops/s, higher is better)\n");
    for (const char* mode : {"3", "7"}) {
        line(summary, (std::string("zenfold/bring_to_top/mode/") + mode).c_str(),
             "panel/bring_to_top");
        line(summary, (std::string("zenfold/open_close/mode/") + mode).c_str(), "panel/open_close");
    }
    for (const char* m : {"0", "1"})
        line(summary, (std::string("zenfold/scroll_wputs/mscroll/") + m).c_str(),
             "panel/scroll_wputs");
    const auto copies = summary.ops.find("copies/bring_to_top");
    for (const char* mode : {"3", "7"}) {
        const auto ours = summary.ops.find(std::string("zenfold/wactivate_only/mode/") + mode);
        if (copies == summary.ops.end() || ours == summary.ops.end()) continue;
        const double cost = copies->second / ours->second;
        std::printf(
            "wactivate (bottom of 25 to the top), mode %s: %.2fx the cost of its memory copies "
            "%s\n",
            mode, cost, cost <= 3 ? "(goal <= 3x: met)" : "(goal <= 3x: MISSED)");
    }
    benchmark::Shutdown();
    return 0;
}
