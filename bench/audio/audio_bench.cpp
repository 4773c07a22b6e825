// The speaker's cost and delay. Goals: the audio callback under 1% of one
// core while a tone plays and about 0 while silent; a port write's first
// sample handed to the device within 40 ms. The live figures come from
// SDL's disk driver (to /dev/null) and, where pulseaudio is installed,
// from a sound server of the benchmark's own.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <thread>
#include <vector>

#include "audio/sound_server.h"
#include "common/temp_dir.h"
#include "pc/audio/synth.h"
#include "pc/terminal/live_audio.h"

namespace {

using Clock = std::chrono::steady_clock;
using pc::audio::SpeakerEvent;
using pc::term::LiveAudio;

constexpr int kBlock = 512;  // what the live output asks SDL for

// One device buffer rendered: a tone, a tone high enough to need the
// band-limiting on every transition, and silence.
void BM_RenderBlock(benchmark::State& state) {
    const int divisor = static_cast<int>(state.range(0));
    pc::audio::Synth s;
    if (divisor > 0) s.push(0, {0, static_cast<std::uint16_t>(divisor), 3});
    std::vector<float> out(kBlock);
    const auto t0 = Clock::now();
    for (auto _ : state) {
        s.render(out.data(), out.size());
        benchmark::DoNotOptimize(out.data());
    }
    // The block's share of the time it lasts: the callback's share of a core.
    const double spent = std::chrono::duration<double>(Clock::now() - t0).count();
    const double lasted = double(state.iterations()) * kBlock / pc::audio::kSampleRate;
    state.counters["core_share_pct"] = 100 * spent / lasted;
}
BENCHMARK(BM_RenderBlock)->Arg(2711)->Arg(100)->Arg(0)->ArgName("divisor");

struct Live {
    std::unique_ptr<LiveAudio> audio;
    Clock::time_point start = Clock::now();
    std::int64_t now() const {
        return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count();
    }
};

std::optional<Live> open_live(benchmark::State& state) {
    Live l;
    std::string why;
    l.audio = LiveAudio::open(l.start, 30, &why);
    if (!l.audio) {
        state.SkipWithError(("no device: " + why).c_str());
        return std::nullopt;
    }
    return l;
}

// The callback's time inside it over a second of tone (or of silence),
// as a share of that second.
void callback_share(benchmark::State& state, bool tone, int warm_ms = 300) {
    auto l = open_live(state);
    if (!l) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(warm_ms));
    if (tone) l->audio->event({l->now(), 2711, 3});
    for (auto _ : state) {
        const auto before = l->audio->stats();
        std::this_thread::sleep_for(std::chrono::seconds(1));
        const auto after = l->audio->stats();
        const double played_s = double(after.frames - before.frames) / after.rate;
        state.counters["core_share_pct"] =
            100.0 * double(after.busy_ns - before.busy_ns) / 1e9 / std::max(played_s, 1e-9);
        state.counters["callbacks"] = double(after.callbacks - before.callbacks);
    }
}

// From the program's port write to its first sample handed to the device,
// over tones 30 ms long with 70 ms of silence between.
void onset_latency(benchmark::State& state, int warm_ms = 300) {
    auto l = open_live(state);
    if (!l) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(warm_ms));
    std::vector<double> ms;
    for (auto _ : state) {
        for (int i = 0; i < 30; ++i) {
            const auto before = l->audio->stats().onset_us;
            const std::int64_t at = l->now();
            l->audio->event({at, 2711, 3});
            const auto until = Clock::now() + std::chrono::milliseconds(500);
            while (l->audio->stats().onset_us == before && Clock::now() < until)
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            const auto onset = l->audio->stats().onset_us;
            if (onset != before) ms.push_back(double(onset - at) / 1000);
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            l->audio->event({l->now(), 2711, 0});
            std::this_thread::sleep_for(std::chrono::milliseconds(70));
        }
    }
    if (ms.empty()) return state.SkipWithError("no tone reached the device");
    std::sort(ms.begin(), ms.end());
    double sum = 0;
    for (double v : ms) sum += v;
    state.counters["mean_ms"] = sum / double(ms.size());
    state.counters["max_ms"] = ms.back();
    state.counters["min_ms"] = ms.front();
}

// SDL's disk driver writing to /dev/null at the device's pace.
struct DiskDriver {
    DiskDriver() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    }
};

void BM_DiskCallbackTone(benchmark::State& state) {
    DiskDriver d;
    callback_share(state, true);
}
void BM_DiskCallbackSilent(benchmark::State& state) {
    DiskDriver d;
    callback_share(state, false);
}
void BM_DiskOnsetLatency(benchmark::State& state) {
    DiskDriver d;
    onset_latency(state);
}
BENCHMARK(BM_DiskCallbackTone)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DiskCallbackSilent)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DiskOnsetLatency)->Iterations(1)->Unit(benchmark::kMillisecond);

// A PulseAudio server of the benchmark's own, its null sink the device. A
// new stream on an idle server waits about two seconds for its first
// request, so the measuring starts later.
constexpr int kPulseWarmMs = 3000;
struct OwnServer {
    test_support::TempDir dir;
    audio_test::SoundServer server{dir / "server"};
    OwnServer() {
        setenv("SDL_AUDIODRIVER", "pulseaudio", 1);
        setenv("PULSE_SERVER", server.server().c_str(), 1);
        setenv("XDG_RUNTIME_DIR", server.runtime_dir().c_str(), 1);
        setenv("PULSE_RUNTIME_PATH", server.pulse_dir().c_str(), 1);
    }
    ~OwnServer() {
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("PULSE_SERVER");
    }
};

void BM_PulseCallbackTone(benchmark::State& state) {
    OwnServer s;
    if (!s.server.ok()) return state.SkipWithError("pulseaudio did not start");
    callback_share(state, true, kPulseWarmMs);
}
void BM_PulseOnsetLatency(benchmark::State& state) {
    OwnServer s;
    if (!s.server.ok()) return state.SkipWithError("pulseaudio did not start");
    onset_latency(state, kPulseWarmMs);
}
BENCHMARK(BM_PulseCallbackTone)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PulseOnsetLatency)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
