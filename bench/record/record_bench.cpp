// What recording costs ZFKDEMO waiting at its main menu, the clock running,
// on the terminal host on a pseudo-terminal. Goal: under 0.5 % of one core
// more CPU with ZENFOLD_RECORD than without. Also reported: the bytes the
// recording grows by a minute there.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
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

class Demo {
public:
    // `recording`: the file to record to, none when empty.
    explicit Demo(const std::string& recording) {
        if (!recording.empty()) setenv("ZENFOLD_RECORD", recording.c_str(), 1);
        setenv("ZENFOLD_AUDIO", "off", 1);
        pid = bench::spawn_self(pty, "--demo-child", "xterm-256color");
        unsetenv("ZENFOLD_RECORD");
    }
    ~Demo() {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
    bool wait_for_clock() {
        const auto end = steady_clock::now() + seconds(10);
        while (steady_clock::now() < end) {
            const std::string fresh = pty.peek(seen);
            seen += fresh.size();
            emu.feed(fresh);
            std::string row;
            for (int c = 0; c < 80; ++c) pc::append_utf8(row, emu.glyph(3, c));
            if (row.find("Time: ") != std::string::npos) return true;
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

long file_size(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 ? static_cast<long>(st.st_size) : 0;
}

// The waiting menu's CPU in per cent of a core over `span`; and the
// recording's growth over it.
double menu_cpu(const std::string& recording, duration<double> span, long* grew) {
    Demo d(recording);
    if (!d.wait_for_clock()) return -1;
    std::this_thread::sleep_for(milliseconds(500));
    const double before = d.cpu();
    const long size_before = file_size(recording);
    std::this_thread::sleep_for(span);
    const double used = d.cpu() - before;
    if (grew) *grew = file_size(recording) - size_before;
    return 100.0 * used / span.count();
}

void BM_RecordingAtTheMenu(benchmark::State& state) {
    const duration<double> span = seconds(30);
    char dir[] = "/tmp/zf-record-bench-XXXXXX";
    if (!mkdtemp(dir)) return state.SkipWithError("no scratch directory");
    const std::string rec = std::string(dir) + "/menu.zfrec";
    for (auto _ : state) {
        const double plain = menu_cpu({}, span, nullptr);
        long grew = 0;
        const double recording = menu_cpu(rec, span, &grew);
        if (plain < 0 || recording < 0) state.SkipWithError("the clock never showed");
        state.counters["cpu_percent_plain"] = plain;
        state.counters["cpu_percent_recording"] = recording;
        state.counters["cpu_percent_more"] = recording - plain;
        // Growth between the samples is written in counts every 10 s, so a
        // 30 s span holds three of them.
        state.counters["recording_bytes_a_minute"] = grew * 60.0 / span.count();
        state.counters["recording_bytes_whole"] = static_cast<double>(file_size(rec));
    }
    std::remove(rec.c_str());
    rmdir(dir);
}
BENCHMARK(BM_RecordingAtTheMenu)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--demo-child") == 0) return zfkdemo_main();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
