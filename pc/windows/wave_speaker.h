// The speaker on the sound device through waveOut: the synthesiser the
// other hosts use, fed a few buffers ahead from a thread of its own.
#pragma once
#include <chrono>
#include <memory>

#include "pc/audio/speaker_event.h"

namespace pc::win {

class WaveSpeaker {
public:
    using Clock = std::chrono::steady_clock;
    // nullptr when no device opens.
    static std::unique_ptr<WaveSpeaker> open(Clock::time_point start, int volume);
    ~WaveSpeaker();
    void event(const audio::SpeakerEvent& e);

    struct Impl;

private:
    explicit WaveSpeaker(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace pc::win
