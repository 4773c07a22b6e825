// Where the terminal host's speaker goes, as ZENFOLD_AUDIO says: the sound
// device (the bell when none opens), the bell, a WAV file, or nowhere.
#pragma once
#include <chrono>
#include <memory>
#include <string>

#include "pc/audio/speaker_event.h"
#include "pc/terminal/audio_settings.h"

namespace pc::term {

class LiveAudio;
class WavCapture;

class SpeakerOutput {
public:
    using Clock = std::chrono::steady_clock;
    // Event times count from `start`. nullptr, with one line saying why,
    // when a setting is wrong or the capture file cannot be written.
    static std::unique_ptr<SpeakerOutput> from_environment(Clock::time_point start,
                                                           std::string* error);
    static std::unique_ptr<SpeakerOutput> open(const AudioSettings& settings,
                                               Clock::time_point start, std::string* error);
    ~SpeakerOutput();
    // Opens the sound device if the settings want it and it was not tried
    // yet (once the terminal is set up: a device that cannot be had is no
    // reason to stop).
    void start_device();

    void event(const audio::SpeakerEvent& e);
    // Tones ring the terminal bell: asked for, or no device opened.
    bool rings_bell() const { return bell_; }
    const LiveAudio* live() const { return live_.get(); }

private:
    SpeakerOutput() = default;
    AudioSettings settings_;
    Clock::time_point start_;
    bool bell_ = false;
    bool device_tried_ = false;
    std::unique_ptr<LiveAudio> live_;
    std::unique_ptr<WavCapture> wav_;
};

}  // namespace pc::term
