// Everything the speaker does from a moment on, in program time, to a WAV
// file: the synthesiser fed with the machine's speaker events.
#pragma once
#include <cstdint>
#include <string>

#include "pc/audio/speaker_event.h"
#include "pc/audio/synth.h"
#include "pc/audio/wav_writer.h"

namespace pc::audio {

class Recorder {
public:
    // Starts at program time now.us with the speaker driven as `now`.
    Recorder(const std::string& path, const SpeakerEvent& now, float volume);
    ~Recorder() { finish(last_us_); }
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    bool ok() const { return wav_.ok(); }
    const std::string& error() const { return wav_.error(); }

    void event(const SpeakerEvent& e);
    // Writes the samples up to program time `us`, so that the file holds
    // them should the program end without finish().
    void advance(std::int64_t us);
    // The speaker falls silent at `us`; its fade is written and the file closed.
    void finish(std::int64_t us);

private:
    void render_to(std::int64_t sample);

    std::int64_t start_us_;
    std::int64_t last_us_;
    Synth synth_;
    WavWriter wav_;
};

}  // namespace pc::audio
