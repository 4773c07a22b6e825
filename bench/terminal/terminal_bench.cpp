// The terminal host on a pseudo-terminal, in the terminal's colours and in the
// PC's exact ones (exact:1). Goals: an unchanged frame writes
// 0 bytes, one changed cell under 40; a program polling the keyboard with
// no key uses under 2% of a core; a key's frame is written within 10 ms; a
// terminal that does not answer the UTF-8 probe delays the start by at most
// 100 ms more than one in a UTF-8 locale, which is not asked; a program
// that writes 500 MB to the console and sounds a million tones keeps its
// resident size within a few MB of its start.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <array>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bench/common/pty.h"
#include "pc/machine/machine.h"
#include "pc/terminal/terminal.h"
#include "terminal/pty_screen.h"
#include "zenfold/pc/cp437.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr const char* kType = "xterm-256color";

// `exact`: the PC's colours in 24-bit colour, frames written by the host;
// otherwise the terminal's 16 colours through curses.
struct Session {
    explicit Session(bool exact = false) {
        std::setlocale(LC_CTYPE, "C.UTF-8");
        pc::term::Terminal::Options opt;
        opt.in_fd = opt.out_fd = pty.slave;
        opt.type = kType;
        opt.rgb = exact ? pc::term::Terminal::Rgb::on : pc::term::Terminal::Rgb::off;
        std::string why;
        term = pc::term::Terminal::open(opt, &why);
        for (int i = 0; i < 2000; ++i) {
            vram[2 * i] = static_cast<std::uint8_t>('A' + i % 26);
            vram[2 * i + 1] = static_cast<std::uint8_t>(i % 128);
        }
        frame.cells = vram.data();
        term->present(frame);
        pty.settle();
    }
    zftest::Pty pty;
    std::unique_ptr<pc::term::Terminal> term;
    std::array<std::uint8_t, 4000> vram{};
    pc::ScreenPicture frame;
};

void report_bytes(benchmark::State& state, Session& s) {
    const double bytes = static_cast<double>(s.pty.settle().size());
    state.counters["bytes_per_frame"] = bytes / static_cast<double>(state.iterations());
}

void BM_UnchangedFrame(benchmark::State& state) {
    Session s(state.range(0) != 0);
    for (auto _ : state) s.term->present(s.frame);
    report_bytes(state, s);
}
BENCHMARK(BM_UnchangedFrame)->ArgName("exact")->Arg(0)->Arg(1);

void BM_OneChangedCell(benchmark::State& state) {
    Session s(state.range(0) != 0);
    int n = 0;
    for (auto _ : state) {
        s.vram[2 * 1000] = (++n & 1) ? 'x' : 'y';
        s.term->present(s.frame);
    }
    report_bytes(state, s);
}
BENCHMARK(BM_OneChangedCell)->ArgName("exact")->Arg(0)->Arg(1);

void BM_FullRepaint(benchmark::State& state) {
    Session s(state.range(0) != 0);
    int n = 0;
    for (auto _ : state) {
        ++n;
        for (int i = 0; i < 2000; ++i) {
            s.vram[2 * i] = static_cast<std::uint8_t>('a' + (i + n) % 26);
            s.vram[2 * i + 1] = static_cast<std::uint8_t>((i + n) % 128);
        }
        s.term->present(s.frame);
    }
    report_bytes(state, s);
}
BENCHMARK(BM_FullRepaint)->ArgName("exact")->Arg(0)->Arg(1);

constexpr double kIdleSeconds = 5.0;

int idle_child() {
    pc::host();
    const auto end = Clock::now() + std::chrono::duration<double>(kIdleSeconds);
    while (Clock::now() < end) pc::kbhit();
    return 0;
}

// Starting and ending a session, in a UTF-8 locale (the terminal is not
// asked) and in the C locale on a terminal that never answers the probe.
void open_session(benchmark::State& state, const char* locale) {
    for (auto _ : state) {
        std::setlocale(LC_CTYPE, locale);
        zftest::Pty pty;
        pc::term::Terminal::Options opt;
        opt.in_fd = opt.out_fd = pty.slave;
        opt.type = kType;
        opt.utf8 = pc::term::Terminal::Utf8::probe;
        std::string why;
        const auto start = Clock::now();
        auto term = pc::term::Terminal::open(opt, &why);
        const auto took = Clock::now() - start;
        if (!term) state.SkipWithError(why.c_str());
        state.SetIterationTime(std::chrono::duration<double>(took).count());
    }
    std::setlocale(LC_CTYPE, "C.UTF-8");
}

void BM_OpenInUtf8Locale(benchmark::State& state) {
    open_session(state, "C.UTF-8");
}
BENCHMARK(BM_OpenInUtf8Locale)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_OpenSilentTerminalProbed(benchmark::State& state) {
    open_session(state, "C");
}
BENCHMARK(BM_OpenSilentTerminalProbed)
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

void BM_IdlePollingCpu(benchmark::State& state) {
    for (auto _ : state) {
        zftest::Pty pty;
        const pid_t pid = bench::spawn_self(pty, "--idle-child", kType);
        int status = 0;
        rusage ru{};
        wait4(pid, &status, 0, &ru);
        const double cpu = static_cast<double>(ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) +
                           static_cast<double>(ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1e6;
        state.counters["cpu_percent_of_core"] = 100.0 * cpu / kIdleSeconds;
    }
}
BENCHMARK(BM_IdlePollingCpu)->Iterations(1)->Unit(benchmark::kSecond);

// Draws each key it reads as the glyph of code key + 128 in the corner.
int echo_child(bool polling) {
    pc::host();
    for (;;) {
        if (polling)
            while (!pc::kbhit()) {
            }
        const int k = pc::getch();
        if (k == 'q') return 0;
        pc::machine().vram[0] = static_cast<std::uint8_t>(k + 128);
    }
}

void key_to_frame(benchmark::State& state, const char* role) {
    zftest::Pty pty;
    const pid_t pid = bench::spawn_self(pty, role, kType);
    pty.settle(200);  // started and idle
    double worst = 0;
    int n = 0;
    for (auto _ : state) {
        const char key = static_cast<char>('0' + n++ % 10);
        const std::string glyph = pc::cp437_utf8(static_cast<unsigned char>(key + 128));
        // Keys a little further apart than the frame interval (~16 ms), as
        // fast as a key repeats.
        pty.settle(20);
        const std::size_t from = pty.total();
        const auto t0 = Clock::now();
        pty.type(std::string(1, key));
        std::string seen;
        while (seen.find(glyph) == std::string::npos &&
               Clock::now() - t0 < std::chrono::seconds(1)) {
            std::this_thread::sleep_for(std::chrono::microseconds(100));
            seen = pty.peek(from);
        }
        const double s = std::chrono::duration<double>(Clock::now() - t0).count();
        worst = std::max(worst, s);
        state.SetIterationTime(s);
    }
    state.counters["worst_ms"] = worst * 1000;
    pty.type("q");
    waitpid(pid, nullptr, 0);
}

void BM_KeyToFrameBlockingRead(benchmark::State& state) {
    key_to_frame(state, "--echo-child");
}
BENCHMARK(BM_KeyToFrameBlockingRead)
    ->UseManualTime()
    ->Iterations(50)
    ->Unit(benchmark::kMillisecond);

void BM_KeyToFramePollingLoop(benchmark::State& state) {
    key_to_frame(state, "--poll-child");
}
BENCHMARK(BM_KeyToFramePollingLoop)->UseManualTime()->Iterations(50)->Unit(benchmark::kMillisecond);

// Resident size in bytes.
long resident_bytes() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return resident * sysconf(_SC_PAGESIZE);
}

constexpr long kFloodBytes = 500L << 20;
constexpr int kFloodTones = 1'000'000;

// Writes through the DOS console and sounds tones without ever looking
// for a key (so nothing is drawn), then writes its resident sizes to the
// file ZENFOLD_BENCH_OUT names.
int flood_child() {
    pc::host();
    const long start = resident_bytes();
    char line[80];
    std::memset(line, 'x', sizeof line);
    line[79] = '\n';
    for (long n = 0; n < kFloodBytes; n += sizeof line)
        for (char c : line) pc::stdout_putc(c);
    pc::outp(0x43, 0xB6);
    for (int i = 0; i < kFloodTones; ++i) {
        const int divisor = 1000 + i % 3000;
        pc::outp(0x42, divisor & 0xFF);
        pc::outp(0x42, divisor >> 8);
        pc::outp(0x61, 0x33);
        pc::outp(0x61, 0x30);
    }
    const long end = resident_bytes();
    if (FILE* f = std::fopen(std::getenv("ZENFOLD_BENCH_OUT"), "w")) {
        std::fprintf(f, "%ld %ld\n", start, end);
        std::fclose(f);
    }
    return 0;
}

void BM_ResidentSizeAfterConsoleAndTones(benchmark::State& state) {
    char path[] = "/tmp/zenfold-flood-XXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0) return state.SkipWithError("mkstemp");
    close(fd);
    setenv("ZENFOLD_BENCH_OUT", path, 1);
    setenv("ZENFOLD_AUDIO", "off", 1);
    for (auto _ : state) {
        zftest::Pty pty;
        const pid_t pid = bench::spawn_self(pty, "--flood-child", kType);
        int status = 0;
        while (waitpid(pid, &status, WNOHANG) == 0) pty.settle(50);
        long start = 0, end = 0;
        if (FILE* f = std::fopen(path, "r")) {
            if (std::fscanf(f, "%ld %ld", &start, &end) != 2) start = end = 0;
            std::fclose(f);
        }
        if (!end) state.SkipWithError("the child wrote no sizes");
        state.counters["rss_start_mb"] = static_cast<double>(start) / (1 << 20);
        state.counters["rss_end_mb"] = static_cast<double>(end) / (1 << 20);
        state.counters["growth_mb"] = static_cast<double>(end - start) / (1 << 20);
    }
    unlink(path);
    unsetenv("ZENFOLD_AUDIO");
}
BENCHMARK(BM_ResidentSizeAfterConsoleAndTones)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--idle-child") == 0) return idle_child();
    if (argc == 2 && std::strcmp(argv[1], "--echo-child") == 0) return echo_child(false);
    if (argc == 2 && std::strcmp(argv[1], "--poll-child") == 0) return echo_child(true);
    if (argc == 2 && std::strcmp(argv[1], "--flood-child") == 0) return flood_child();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
