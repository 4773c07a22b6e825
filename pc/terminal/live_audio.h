// The speaker through the sound device (SDL's audio subsystem alone): a
// device thread renders the synthesiser a little behind the program's port
// writes, so that every event is known before its samples are due.
#pragma once
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "pc/audio/speaker_event.h"

namespace pc::term {

class LiveAudio {
public:
    using Clock = std::chrono::steady_clock;
    // How far the device's timeline trails program time.
    static constexpr std::int64_t kBehindUs = 25'000;

    // Opens the default device; nullptr, with SDL's reason, when none opens.
    // Event times count from `start`.
    static std::unique_ptr<LiveAudio> open(Clock::time_point start, int volume, std::string* error);
    ~LiveAudio();
    LiveAudio(const LiveAudio&) = delete;
    LiveAudio& operator=(const LiveAudio&) = delete;

    // From the program's thread; never waits for the device.
    void event(const audio::SpeakerEvent& e);

    // What the device thread did, for measuring it.
    struct Stats {
        std::int64_t callbacks = 0;
        std::int64_t frames = 0;
        std::int64_t busy_ns = 0;  // inside the callback
        // Program time at which the latest start of sound after silence was
        // handed to the device (its callback's time plus its place in the
        // buffer); -1 before any.
        std::int64_t onset_us = -1;
        int rate = 0, buffer_frames = 0;
    };
    Stats stats() const;

    struct Impl;

private:
    explicit LiveAudio(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace pc::term
