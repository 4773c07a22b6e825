// ZFKDEMO on the terminal host, on a pseudo-terminal as its controlling
// terminal. Goals: the main menu waiting with the clock running uses under
// 2% of one core; the seconds on screen change within 100 ms of the host
// clock's second. Also reported: the timer ticks that the windows tour's
// 50 lines of output take.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "bench/common/pty.h"
#include "demo/demo_main.h"
#include "terminal/pty_screen.h"
#include "zenfold/pc/cp437.h"

namespace {

using namespace std::chrono;
constexpr const char* kType = "xterm-256color";

// The demonstration in a child of this binary, on its own pseudo-terminal,
// with the screen it draws replayed in an emulator.
class Demo {
public:
    Demo() : pid(bench::spawn_self(pty, "--demo-child", kType)) {}
    ~Demo() {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }

    // Takes in what the terminal was sent since the last call.
    void update() {
        const std::string fresh = pty.peek(seen);
        seen += fresh.size();
        emu.feed(fresh);
    }
    std::string row(int r) {
        std::string s;
        for (int c = 0; c < 80; ++c) pc::append_utf8(s, emu.glyph(r, c));
        return s;
    }
    bool wait_for(int r, const std::string& text, double seconds = 10) {
        const auto end = steady_clock::now() + duration<double>(seconds);
        while (steady_clock::now() < end) {
            update();
            if (row(r).find(text) != std::string::npos) return true;
            std::this_thread::sleep_for(milliseconds(1));
        }
        return false;
    }
    // User and system CPU seconds of the child so far.
    double cpu() const { return bench::cpu_seconds(pid); }

    zftest::Pty pty;
    zftest::Emulator emu;
    pid_t pid = -1;
    std::size_t seen = 0;
};

constexpr int kClockRow = 3;

void BM_WaitingMenuCpu(benchmark::State& state) {
    constexpr double kSeconds = 10;
    for (auto _ : state) {
        Demo d;
        if (!d.wait_for(kClockRow, "Time: ")) state.SkipWithError("the clock never showed");
        std::this_thread::sleep_for(milliseconds(500));
        const double before = d.cpu();
        std::this_thread::sleep_for(duration<double>(kSeconds));
        state.counters["cpu_percent_of_core"] = 100.0 * (d.cpu() - before) / kSeconds;
    }
}
BENCHMARK(BM_WaitingMenuCpu)->Iterations(1)->Unit(benchmark::kSecond);

// For each change of the seconds on screen: how far into the host clock's
// new second it was seen.
void BM_ClockSecondsLag(benchmark::State& state) {
    constexpr int kChanges = 20;
    for (auto _ : state) {
        Demo d;
        if (!d.wait_for(kClockRow, "Time: ")) state.SkipWithError("the clock never showed");
        std::string shown = d.row(kClockRow);
        double worst = 0, total = 0;
        for (int n = 0; n < kChanges;) {
            std::this_thread::sleep_for(microseconds(200));
            d.update();
            const std::string now = d.row(kClockRow);
            if (now == shown) continue;
            shown = now;
            const auto t = system_clock::now().time_since_epoch();
            const double lag = duration<double, std::milli>(t - floor<seconds>(t)).count();
            if (n++ == 0) continue;  // the first change may be the first drawing
            worst = std::max(worst, lag);
            total += lag;
        }
        state.counters["worst_lag_ms"] = worst;
        state.counters["mean_lag_ms"] = total / (kChanges - 1);
    }
}
BENCHMARK(BM_ClockSecondsLag)->Iterations(1)->Unit(benchmark::kSecond);

// The tour up to its timing: each key ends the delay it falls into.
void BM_TourOutputTicks(benchmark::State& state) {
    for (auto _ : state) {
        Demo d;
        d.wait_for(kClockRow, "Time: ");
        d.pty.type("w");
        for (int i = 0; i < 40 && !d.wait_for(2, "Assembly and C routines", 0.3); ++i)
            d.pty.type("x");
        d.pty.type("x");
        int ticks = -1;
        const auto end = steady_clock::now() + seconds(3);
        while (ticks < 0 && steady_clock::now() < end) {
            d.update();
            for (int r = 2; r <= 16; ++r) {
                const std::string line = d.row(r);
                const auto at = line.find("took ");
                if (at != std::string::npos && line.find("timer ticks.") != std::string::npos)
                    ticks = std::atoi(line.c_str() + at + 5);
            }
            std::this_thread::sleep_for(milliseconds(1));
        }
        if (ticks < 0) {
            for (int r = 0; r < 25; ++r) std::fprintf(stderr, "%s\n", d.row(r).c_str());
            state.SkipWithError("the tour's timing never showed");
        }
        state.counters["ticks_for_50_lines"] = ticks;
    }
}
BENCHMARK(BM_TourOutputTicks)->Iterations(3)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--demo-child") == 0) return zfkdemo_main();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
