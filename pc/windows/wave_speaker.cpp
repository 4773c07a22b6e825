#include "pc/windows/wave_speaker.h"

#include <windows.h>
// After windows.h, whose types it uses.
#include <mmsystem.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

#include "pc/audio/synth.h"

namespace pc::win {
namespace {

constexpr int kBuffers = 4;
constexpr int kBufferSamples = 960;  // 20 ms
// A write sounds this long after the program made it: what the buffers
// queued ahead hold.
constexpr std::int64_t kBehindUs = 100'000;

}  // namespace

struct WaveSpeaker::Impl {
    Clock::time_point start;
    HWAVEOUT device = nullptr;
    HANDLE done = nullptr;  // set by the device as each buffer finishes
    std::mutex mu;
    std::vector<audio::SpeakerEvent> incoming;
    audio::Synth synth;
    std::int64_t origin_us = 0;
    bool synced = false;
    std::atomic<bool> stop{false};
    std::thread feeder;
    WAVEHDR headers[kBuffers]{};
    std::vector<std::int16_t> samples[kBuffers];

    std::int64_t now_us() const {
        return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count();
    }

    void fill(int i) {
        std::vector<audio::SpeakerEvent> taken;
        {
            std::lock_guard<std::mutex> lock(mu);
            taken.swap(incoming);
        }
        const std::int64_t want =
            now_us() - kBehindUs - synth.position() * 1'000'000 / audio::kSampleRate;
        if (!synced || (std::abs(want - origin_us) > 20'000 && synth.quiet())) {
            origin_us = want;
            synced = true;
        }
        for (const auto& e : taken) synth.push(audio::sample_at(e.us - origin_us), e);
        float out[kBufferSamples];
        synth.render(out, kBufferSamples);
        for (int j = 0; j < kBufferSamples; ++j)
            samples[i][j] = static_cast<std::int16_t>(std::clamp(out[j], -1.0f, 1.0f) * 32767);
        headers[i].dwFlags &= ~WHDR_DONE;
        waveOutWrite(device, &headers[i], sizeof(WAVEHDR));
    }

    void run() {
        for (int i = 0; i < kBuffers; ++i) fill(i);
        while (!stop) {
            WaitForSingleObject(done, 50);
            for (int i = 0; i < kBuffers && !stop; ++i)
                if (headers[i].dwFlags & WHDR_DONE) fill(i);
        }
    }
};

WaveSpeaker::WaveSpeaker(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

std::unique_ptr<WaveSpeaker> WaveSpeaker::open(Clock::time_point start, int volume) {
    auto impl = std::make_unique<Impl>();
    impl->start = start;
    impl->synth.set_volume(static_cast<float>(volume) / 100.0f);
    WAVEFORMATEX f{};
    f.wFormatTag = WAVE_FORMAT_PCM;
    f.nChannels = 1;
    f.nSamplesPerSec = audio::kSampleRate;
    f.wBitsPerSample = 16;
    f.nBlockAlign = 2;
    f.nAvgBytesPerSec = audio::kSampleRate * 2;
    impl->done = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    if (!impl->done) return nullptr;
    if (waveOutOpen(&impl->device, WAVE_MAPPER, &f, reinterpret_cast<DWORD_PTR>(impl->done), 0,
                    CALLBACK_EVENT) != MMSYSERR_NOERROR) {
        CloseHandle(impl->done);
        return nullptr;
    }
    for (int i = 0; i < kBuffers; ++i) {
        impl->samples[i].assign(kBufferSamples, 0);
        WAVEHDR& h = impl->headers[i];
        h.lpData = reinterpret_cast<LPSTR>(impl->samples[i].data());
        h.dwBufferLength = kBufferSamples * 2;
        waveOutPrepareHeader(impl->device, &h, sizeof h);
    }
    Impl* p = impl.get();
    impl->feeder = std::thread([p] { p->run(); });
    return std::unique_ptr<WaveSpeaker>(new WaveSpeaker(std::move(impl)));
}

WaveSpeaker::~WaveSpeaker() {
    impl_->stop = true;
    SetEvent(impl_->done);
    impl_->feeder.join();
    waveOutReset(impl_->device);
    for (WAVEHDR& h : impl_->headers) waveOutUnprepareHeader(impl_->device, &h, sizeof h);
    waveOutClose(impl_->device);
    CloseHandle(impl_->done);
}

void WaveSpeaker::event(const audio::SpeakerEvent& e) {
    std::lock_guard<std::mutex> lock(impl_->mu);
    impl_->incoming.push_back(e);
}

}  // namespace pc::win
