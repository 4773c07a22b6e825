// The speaker to a WAV file in real program time. A thread of its own
// writes the samples as time passes, so the file holds every tone up to a
// moment (under 0.1 s) ago whatever the program is doing; a signal that
// ends the program has the thread finish the file before it goes.
#pragma once
#include <chrono>
#include <memory>
#include <string>

#include "pc/audio/speaker_event.h"

namespace pc::term {

class WavCapture {
public:
    using Clock = std::chrono::steady_clock;
    // Event times count from `start`, where the file begins, silent. nullptr
    // with the reason when the file cannot be written.
    static std::unique_ptr<WavCapture> open(const std::string& path, Clock::time_point start,
                                            int volume, std::string* error);
    ~WavCapture();  // finishes the file
    WavCapture(const WavCapture&) = delete;
    WavCapture& operator=(const WavCapture&) = delete;

    void event(const audio::SpeakerEvent& e);

    struct Impl;

private:
    explicit WavCapture(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace pc::term
