/*
 * Renders speaker events, stamped in program time, to a sound file. An event first has the samples
 * before it written under the old speaker state and is then queued at its own sample; finish adds
 * the fade and closes the file.
 */
#include "pc/audio/recorder.h"

#include <algorithm>
#include <vector>

namespace pc::audio {
namespace {
constexpr std::int64_t kChunk = 4096;
// A fade or a relaxing cone is over well within this; it bounds the tail.
constexpr std::size_t kLongestTail = kSampleRate / 10;
}  // namespace

Recorder::Recorder(const std::string& path, const SpeakerEvent& now, float volume)
    : start_us_(now.us), last_us_(now.us), wav_(path, kSampleRate) {
    synth_.set_volume(volume);
    synth_.push(0, now);
}

void Recorder::render_to(std::int64_t sample) {
    float buf[kChunk];
    while (wav_.ok() && synth_.position() < sample) {
        const auto n = std::min(kChunk, sample - synth_.position());
        synth_.render(buf, static_cast<std::size_t>(n));
        wav_.write(buf, static_cast<std::size_t>(n));
    }
}

void Recorder::event(const SpeakerEvent& e) {
    advance(e.us);
    // An event 1500 us after the start falls on sample 72.
    synth_.push(sample_at(e.us - start_us_), e);
}

void Recorder::advance(std::int64_t us) {
    // A time earlier than the last one renders nothing, so the timeline cannot run back.
    last_us_ = std::max(last_us_, us);
    render_to(sample_at(last_us_ - start_us_));
}

void Recorder::finish(std::int64_t us) {
    // Makes the destructor's call harmless after an explicit finish, which has closed the file.
    if (!wav_.ok()) return;
    advance(us);
    // A default event has both bits off, which starts the fade.
    if (!synth_.quiet()) synth_.push(synth_.position(), SpeakerEvent{});
    std::vector<float> tail;
    while (!synth_.quiet() && tail.size() < kLongestTail) {
        float v;
        synth_.render(&v, 1);
        tail.push_back(v);
    }
    wav_.write(tail.data(), tail.size());
    wav_.close();
}

}  // namespace pc::audio
