#include "pc/terminal/live_audio.h"

#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

#include "pc/audio/synth.h"

namespace pc::term {
namespace {

constexpr int kBufferFrames = 512;  // about 11 ms at 48 kHz
// Drift between the device's clock and the program's is mended by a jump
// back into step: while silent once it exceeds this, and at any time once
// it exceeds kForceUs.
constexpr std::int64_t kSlackUs = 15'000;
constexpr std::int64_t kForceUs = 200'000;

// SDL is loaded when the first tone opens the device, not with the program:
// it brings some fifty libraries (display and sound servers' clients) that
// a program which never sounds the speaker should not load at start.
struct Sdl {
    decltype(&SDL_SetHint) SetHint = nullptr;
    decltype(&SDL_InitSubSystem) InitSubSystem = nullptr;
    decltype(&SDL_QuitSubSystem) QuitSubSystem = nullptr;
    decltype(&SDL_OpenAudioDevice) OpenAudioDevice = nullptr;
    decltype(&SDL_PauseAudioDevice) PauseAudioDevice = nullptr;
    decltype(&SDL_CloseAudioDevice) CloseAudioDevice = nullptr;
    decltype(&SDL_GetError) GetError = nullptr;
    std::string error;  // why it is not there; empty when it is
};

template <typename F>
bool bind(void* library, const char* name, F& f) {
    f = reinterpret_cast<F>(dlsym(library, name));
    return f != nullptr;
}

// Loaded once and kept: the device's threads run its code until the end.
const Sdl& sdl_library() {
    static const Sdl loaded = [] {
        Sdl s;
        void* library = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) {
            s.error = dlerror();
        } else if (!(bind(library, "SDL_SetHint", s.SetHint) &&
                     bind(library, "SDL_InitSubSystem", s.InitSubSystem) &&
                     bind(library, "SDL_QuitSubSystem", s.QuitSubSystem) &&
                     bind(library, "SDL_OpenAudioDevice", s.OpenAudioDevice) &&
                     bind(library, "SDL_PauseAudioDevice", s.PauseAudioDevice) &&
                     bind(library, "SDL_CloseAudioDevice", s.CloseAudioDevice) &&
                     bind(library, "SDL_GetError", s.GetError))) {
            s.error = dlerror();
        }
        return s;
    }();
    return loaded;
}

}  // namespace

struct LiveAudio::Impl {
    Clock::time_point start;
    SDL_AudioDeviceID device = 0;
    int rate = audio::kSampleRate;

    std::mutex mu;  // guards `incoming`
    std::vector<audio::SpeakerEvent> incoming;

    // The device thread's own.
    std::vector<audio::SpeakerEvent> taken;
    audio::Synth synth;
    bool synced = false;
    std::int64_t origin_us = 0;  // program time of the timeline's sample 0
    bool was_silent = true;

    std::atomic<std::int64_t> callbacks{0}, frames{0}, busy_ns{0}, onset_us{-1};

    explicit Impl(int r) : rate(r), synth(r) {
        incoming.reserve(256);
        taken.reserve(256);
    }

    std::int64_t now_us() const {
        return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count();
    }

    void fill(float* out, int n) {
        const auto t0 = Clock::now();
        const std::int64_t now = now_us();
        {
            std::lock_guard<std::mutex> lock(mu);
            taken.swap(incoming);
        }
        // Sample `position` should sound kBehindUs after the program wrote it.
        const std::int64_t want = now - kBehindUs - synth.position() * 1'000'000 / rate;
        const std::int64_t drift = std::abs(want - origin_us);
        if (!synced || (drift > kSlackUs && synth.quiet()) || drift > kForceUs) {
            origin_us = want;
            synced = true;
        }
        for (const audio::SpeakerEvent& e : taken)
            synth.push(audio::sample_at(e.us - origin_us, rate), e);
        taken.clear();
        synth.render(out, static_cast<std::size_t>(n));

        for (int i = 0; i < n; ++i) {
            const bool silent = out[i] == 0;
            if (was_silent && !silent) onset_us = now + std::int64_t(i) * 1'000'000 / rate;
            was_silent = silent;
        }
        callbacks.fetch_add(1, std::memory_order_relaxed);
        frames.fetch_add(n, std::memory_order_relaxed);
        busy_ns.fetch_add(
            std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - t0).count(),
            std::memory_order_relaxed);
    }

    static void callback(void* self, Uint8* stream, int len) {
        static_cast<Impl*>(self)->fill(reinterpret_cast<float*>(stream),
                                       len / static_cast<int>(sizeof(float)));
    }
};

LiveAudio::LiveAudio(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

std::unique_ptr<LiveAudio> LiveAudio::open(Clock::time_point start, int volume,
                                           std::string* error) {
    const Sdl& sdl = sdl_library();
    if (!sdl.error.empty()) {
        *error = sdl.error;
        return nullptr;
    }
    // Ctrl-C and the other signals stay the terminal host's.
    sdl.SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    sdl.SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "zenfold");
    sdl.SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_NAME, "PC speaker");
    // The device's threads inherit this: process signals go to the
    // program's own thread, whose handlers restore the terminal.
    sigset_t all, old;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, &old);
    // The sound libraries below SDL tell their troubles on stderr, which is
    // the terminal; SDL's own reason is all we want.
    const int err = dup(2);
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (err >= 0 && null >= 0) dup2(null, 2);
    auto impl = std::make_unique<Impl>(audio::kSampleRate);
    impl->start = start;
    impl->synth.set_volume(static_cast<float>(volume) / 100.0f);
    bool ok = sdl.InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (ok) {
        SDL_AudioSpec want{}, have{};
        want.freq = impl->rate;
        want.format = AUDIO_F32SYS;
        want.channels = 1;
        want.samples = kBufferFrames;
        want.callback = &Impl::callback;
        want.userdata = impl.get();
        // SDL converts to whatever the device takes.
        impl->device = sdl.OpenAudioDevice(nullptr, 0, &want, &have, 0);
        ok = impl->device != 0;
        if (!ok) {
            *error = sdl.GetError();
            sdl.QuitSubSystem(SDL_INIT_AUDIO);
        }
    } else {
        *error = sdl.GetError();
    }
    if (err >= 0 && null >= 0) dup2(err, 2);
    if (err >= 0) ::close(err);
    if (null >= 0) ::close(null);
    pthread_sigmask(SIG_SETMASK, &old, nullptr);
    if (!ok) return nullptr;
    sdl.PauseAudioDevice(impl->device, 0);
    return std::unique_ptr<LiveAudio>(new LiveAudio(std::move(impl)));
}

LiveAudio::~LiveAudio() {
    sdl_library().CloseAudioDevice(impl_->device);
    sdl_library().QuitSubSystem(SDL_INIT_AUDIO);
}

void LiveAudio::event(const audio::SpeakerEvent& e) {
    std::lock_guard<std::mutex> lock(impl_->mu);
    impl_->incoming.push_back(e);
}

LiveAudio::Stats LiveAudio::stats() const {
    Stats s;
    s.callbacks = impl_->callbacks.load();
    s.frames = impl_->frames.load();
    s.busy_ns = impl_->busy_ns.load();
    s.onset_us = impl_->onset_us.load();
    s.rate = impl_->rate;
    s.buffer_frames = kBufferFrames;
    return s;
}

}  // namespace pc::term
