// The headless host's sound capture: the speaker in virtual program time,
// so that tests listen to the same samples on every run.
#include <stdexcept>

#include "pc/headless/headless_host.h"
#include "zenfold/pc/headless.h"

namespace pc {
namespace {
// A full-scale square wave is loud; the terminal host's default.
constexpr float kVolume = 0.3f;
}  // namespace

void Headless::record_audio(const std::string& path) {
    HeadlessHost& h = *active_headless_host();
    h.recorder.reset();
    audio::SpeakerEvent now = machine().speaker_last;
    now.us = h.now;
    auto r = std::make_unique<audio::Recorder>(path, now, kVolume);
    if (!r->ok()) throw std::runtime_error(r->error());
    h.recorder = std::move(r);
}

void Headless::stop_audio() {
    HeadlessHost& h = *active_headless_host();
    if (h.recorder) h.recorder->finish(h.now);
    h.recorder.reset();
}

}  // namespace pc
