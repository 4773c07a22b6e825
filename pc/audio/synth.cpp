#include "pc/audio/synth.h"

#include <algorithm>
#include <cmath>

namespace pc::audio {
namespace {

// The cone pushed by the data bit alone springs back within a few ms: a
// click, not a held offset.
constexpr double kConeRelaxUs = 2000;
constexpr float kConeRest = 1e-4f;

// The band-limited correction for a step of -1 to +1 at phase 0, for a
// square wave advancing dt per sample (the two-sample polynomial form).
double blep(double t, double dt) {
    if (t < dt) {
        const double x = t / dt;
        return x + x - x * x - 1;
    }
    if (t > 1 - dt) {
        const double x = (t - 1) / dt;
        return x * x + x + x + 1;
    }
    return 0;
}

float toward(float from, float to, float step) {
    return std::abs(to - from) <= step ? to : from + (to > from ? step : -step);
}

}  // namespace

Synth::Synth(int rate)
    : rate_(rate), cone_decay_(static_cast<float>(std::exp(-1e6 / (kConeRelaxUs * rate)))) {}

void Synth::push(std::int64_t at, const SpeakerEvent& e) {
    pending_.push_back({std::max(at, pos_), e.divisor, e.bits});
}

void Synth::apply(const Pending& p) {
    const std::uint8_t bits = p.bits & kTone;
    // Channel 2 starts a fresh cycle, output high, when the tone begins
    // from silence; a divisor change mid-tone keeps the wave's phase.
    if (bits == kTone && bits_ != kTone && tone_gain_ == 0) {
        phase_ = 0;
        fresh_ = true;
    }
    if (bits == kDataBit && bits_ != kDataBit) cone_push_ = 1;
    if (bits != kDataBit) cone_push_ = 0;
    bits_ = bits;
    divisor_ = p.divisor;
}

float Synth::next_sample() {
    constexpr float step = 1.0f / kRampSamples;
    tone_gain_ = toward(tone_gain_, bits_ == kTone ? 1.0f : 0.0f, step);
    float s = 0;
    if (tone_gain_ > 0) {
        const double dt = static_cast<double>(kPitHz) / (divisor_ ? divisor_ : 65536) / rate_;
        // At or above half the sample rate every harmonic is out of reach:
        // the band-limited wave is its mean, which is 0.
        if (dt < 0.5) {
            double v = phase_ < 0.5 ? 1 : -1;
            if (!fresh_) v += blep(phase_, dt);
            v -= blep(std::fmod(phase_ + 0.5, 1.0), dt);
            s = tone_gain_ * static_cast<float>(v);
        }
        fresh_ = false;
        phase_ += dt;
        phase_ -= std::floor(phase_);
    }
    if (cone_push_ > 0) {
        cone_push_ *= cone_decay_;
        if (cone_push_ < kConeRest) cone_push_ = 0;
    }
    cone_ = toward(cone_, cone_push_, step);
    return std::clamp(volume_ * (s + cone_), -1.0f, 1.0f);
}

void Synth::render(float* out, std::size_t n) {
    std::size_t i = 0;
    while (i < n) {
        while (!pending_.empty() && pending_.front().at <= pos_) {
            apply(pending_.front());
            pending_.pop_front();
        }
        if (silent()) {
            // Zeros up to the next event, without the per-sample work.
            std::size_t run = n - i;
            if (!pending_.empty())
                run = std::min<std::size_t>(run,
                                            static_cast<std::size_t>(pending_.front().at - pos_));
            std::fill(out + i, out + i + run, 0.0f);
            i += run;
            pos_ += static_cast<std::int64_t>(run);
            continue;
        }
        const std::int64_t until =
            pending_.empty() ? pos_ + static_cast<std::int64_t>(n - i) : pending_.front().at;
        while (i < n && pos_ < until) {
            out[i++] = next_sample();
            ++pos_;
            if (silent()) break;
        }
    }
}

}  // namespace pc::audio
