// The PC speaker as PCM: a cone driven by timer channel 2 through the gate
// and data bits of port 61h, rendered band-limited at a fixed sample rate.
// No host and no clock of its own: callers place each event on the sample
// timeline and ask for the samples in order.
#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>

#include "pc/audio/speaker_event.h"

namespace pc::audio {

constexpr int kSampleRate = 48000;  // 1 ms is 48 samples, so ms tone lengths are whole samples
// Starts and stops fade over this many samples so that they do not click.
constexpr int kRampSamples = 32;

// The timeline sample at which a time `us` after the timeline's start falls.
constexpr std::int64_t sample_at(std::int64_t us, int rate = kSampleRate) {
    return us * rate / 1'000'000;
}

class Synth {
public:
    explicit Synth(int rate = kSampleRate);

    // Peak amplitude of a full tone, 0 to 1.
    void set_volume(float volume) { volume_ = volume; }

    // From sample `at` on, the speaker is driven as `e` says (its time is
    // ignored). Events come in time order; one before the next sample to
    // render takes effect at that sample.
    void push(std::int64_t at, const SpeakerEvent& e);

    // The next n samples of the timeline.
    void render(float* out, std::size_t n);

    // The next sample render gives.
    std::int64_t position() const { return pos_; }
    // Nothing sounds, nothing fades and no event waits: the rest is zeros
    // until the next push.
    bool quiet() const { return pending_.empty() && silent(); }

private:
    struct Pending {
        std::int64_t at;
        std::uint16_t divisor;
        std::uint8_t bits;
    };
    void apply(const Pending& p);
    bool silent() const {
        return tone_gain_ == 0 && bits_ != kTone && cone_ == 0 && cone_push_ == 0;
    }
    float next_sample();

    static constexpr std::uint8_t kTone = kGateBit | kDataBit;

    int rate_;
    float cone_decay_;  // per sample
    float volume_ = 0.3f;
    std::deque<Pending> pending_;
    std::int64_t pos_ = 0;
    std::uint16_t divisor_ = 0;
    std::uint8_t bits_ = 0;
    double phase_ = 0;     // of channel 2's output, 0 to 1; high for the first half
    bool fresh_ = false;   // the tone's first sample: its rising edge is the ramp's
    float tone_gain_ = 0;  // the square wave's fade, 0 to 1
    float cone_ = 0;       // the cone pushed by the data bit alone, 0 to 1
    float cone_push_ = 0;  // where that push is headed as the cone relaxes
};

}  // namespace pc::audio
