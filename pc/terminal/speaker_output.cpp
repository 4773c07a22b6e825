/*
 * Turns the audio settings into one outlet for speaker events and passes events on to it. Opening
 * settles the bell flag and the WAV capture at once, but the sound device waits for
 * start_device(); in live mode the bell covers the time before.
 */
#include "pc/terminal/speaker_output.h"

#include <cstdlib>

#include "pc/terminal/live_audio.h"
#include "pc/terminal/wav_capture.h"

namespace pc::term {

std::unique_ptr<SpeakerOutput> SpeakerOutput::from_environment(Clock::time_point start,
                                                               std::string* error) {
    AudioSettings s;
    if (!parse_audio_settings(std::getenv("ZENFOLD_AUDIO"), std::getenv("ZENFOLD_VOLUME"), &s,
                              error))
        return nullptr;
    return open(s, start, error);
}

std::unique_ptr<SpeakerOutput> SpeakerOutput::open(const AudioSettings& settings,
                                                   Clock::time_point start, std::string* error) {
    std::unique_ptr<SpeakerOutput> out(new SpeakerOutput);
    out->settings_ = settings;
    out->start_ = start;
    switch (settings.mode) {
        case AudioSettings::Mode::live:
            out->bell_ = true;  // until a device opens
            break;
        case AudioSettings::Mode::bell:
            out->bell_ = true;
            break;
        case AudioSettings::Mode::off:
            break;
        case AudioSettings::Mode::wav:
            out->wav_ = WavCapture::open(settings.wav, start, settings.volume, error);
            // Unlike a missing sound device, a capture that cannot open fails the whole call.
            if (!out->wav_) return nullptr;
            break;
    }
    return out;
}

// Defined here because unique_ptr needs the complete LiveAudio and WavCapture, which the header
// only declares.
SpeakerOutput::~SpeakerOutput() = default;

void SpeakerOutput::start_device() {
    if (settings_.mode != AudioSettings::Mode::live || device_tried_) return;
    // Set before the attempt, so that a failed open is not repeated.
    device_tried_ = true;
    std::string why;  // no device is no fault: the bell stands in
    live_ = LiveAudio::open(start_, settings_.volume, &why);
    bell_ = !live_;
}

void SpeakerOutput::event(const audio::SpeakerEvent& e) {
    if (live_) live_->event(e);
    if (wav_) wav_->event(e);
}

}  // namespace pc::term
