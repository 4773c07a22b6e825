#include "pc/audio/synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "audio/measure.h"

namespace {

using audio_test::Event;
using audio_test::render;
using audio_test::Samples;
using pc::audio::kRampSamples;
using pc::audio::sample_at;

constexpr float kVolume = 0.5f;

std::size_t at_ms(double ms) {
    return static_cast<std::size_t>(sample_at(static_cast<std::int64_t>(ms * 1000)));
}

TEST(Synth, ToneHasTheDivisorsPitch) {
    struct Case {
        int divisor;
        double hz;
    };
    // 440 Hz as sound(44000, ...) loads it, the error beep, the lowest tone
    // (0 counts as 65536) and a high one.
    for (const Case c :
         {Case{2711, 440.125}, Case{3615, 330.064}, Case{0, 18.2065}, Case{100, 11931.8}}) {
        const Samples s = render({{0, c.divisor, 3}}, 2000);
        EXPECT_NEAR(audio_test::pitch(s, at_ms(10), s.size()), c.hz, c.hz * 0.005)
            << "divisor " << c.divisor;
        // A square wave, where its harmonics fit below half the sample rate.
        if (c.hz < 4000) {
            EXPECT_NEAR(audio_test::rms(s, at_ms(10), s.size()), kVolume, kVolume * 0.05);
        }
    }
}

TEST(Synth, ToneLastsExactlyFromWriteToWriteWithSilenceAround) {
    struct Case {
        std::int64_t on_us, off_us;
    };
    // Whole milliseconds, and times between samples.
    for (const Case c : {Case{100'000, 600'000}, Case{12'345, 112'399}, Case{250'010, 250'990}}) {
        const Samples s = render({{c.on_us, 2711, 3}, {c.off_us, 2711, 0}}, 800, kVolume);
        const auto on = static_cast<std::size_t>(sample_at(c.on_us));
        const auto off = static_cast<std::size_t>(sample_at(c.off_us));
        const auto first = std::find_if(s.begin(), s.end(), [](float v) { return v != 0; });
        const auto last = std::find_if(s.rbegin(), s.rend(), [](float v) { return v != 0; });
        ASSERT_NE(first, s.end());
        EXPECT_EQ(std::size_t(first - s.begin()), on) << c.on_us;
        // The stop's fade takes the ramp's samples after the stop, as the
        // start's takes them after the start: half-way to half-way, the
        // tone lasts exactly off - on.
        EXPECT_EQ(std::size_t(s.rend() - last) - 1, off + kRampSamples - 2) << c.off_us;
    }
}

TEST(Synth, DivisorChangeMidToneChangesThePitchAtThatSample) {
    // 440 Hz, then 880 Hz from 200 ms on without a gap.
    const Samples s = render({{0, 2711, 3}, {200'000, 1355, 3}}, 400);
    const double change = double(at_ms(200));
    const auto at = audio_test::rising_crossings(s, at_ms(5), s.size());
    const double old_period = 48000 / 440.125, new_period = 48000 / 880.59;
    for (std::size_t i = 1; i < at.size(); ++i) {
        const double period = at[i] - at[i - 1];
        if (at[i] <= change)
            EXPECT_NEAR(period, old_period, 1.0) << "at sample " << at[i];
        else if (at[i - 1] >= change)
            EXPECT_NEAR(period, new_period, 1.0) << "at sample " << at[i];
        else
            EXPECT_GT(period, new_period - 1.0) << "the wave goes on through the change";
    }
    EXPECT_NEAR(audio_test::pitch(s, at_ms(5), at_ms(200)), 440.125, 2);
    EXPECT_NEAR(audio_test::pitch(s, at_ms(200), s.size()), 880.59, 4);
}

TEST(Synth, HighTonesLeaveNothingBelow1kHz) {
    // 47.7 kHz lies above half the sample rate and a point-sampled square
    // would fold it to 273 Hz; 15.9 kHz's third harmonic folds there too.
    for (const int divisor : {25, 75}) {
        const Samples s = render({{0, divisor, 3}}, 1100);
        double worst = 0, worst_hz = 0;
        for (double hz = 20; hz <= 1000; hz += 2.5) {
            const double a = audio_test::amplitude_at(s, at_ms(100), s.size(), hz);
            if (a > worst) worst = a, worst_hz = hz;
        }
        EXPECT_LT(worst, kVolume * 1e-3)
            << "divisor " << divisor << ": " << worst << " at " << worst_hz << " Hz";
    }
}

TEST(Synth, StartsAndStopsStayWithinTheRamp) {
    // A high tone has a transition within every few samples, so a step at
    // the start or stop would show at once.
    const std::int64_t on = 100'000, off = 150'000;
    const auto s = render({{on, 200, 3}, {off, 200, 0}}, 200);
    const auto on_at = static_cast<std::size_t>(sample_at(on));
    const auto off_at = static_cast<std::size_t>(sample_at(off));
    const double slack = 1.05;  // the band-limited wave overshoots a little
    for (int k = 0; k < kRampSamples; ++k) {
        EXPECT_LE(std::abs(s[on_at + k]), kVolume * (k + 1) / kRampSamples * slack) << k;
        EXPECT_LE(std::abs(s[off_at + k]), kVolume * (kRampSamples - 1 - k) / kRampSamples * slack)
            << k;
    }
}

TEST(Synth, PortBitsDecideWhatTheConeDoes) {
    struct Case {
        int bits;
        const char* what;
    };
    for (const Case c :
         {Case{0, "off"}, Case{1, "gate alone"}, Case{2, "data alone"}, Case{3, "tone"}}) {
        const Samples s = render({{100'000, 2711, c.bits}, {300'000, 2711, 0}}, 400);
        const double during = audio_test::rms(s, at_ms(100), at_ms(300));
        const double late = audio_test::rms(s, at_ms(150), at_ms(300));
        const double after = audio_test::rms(s, at_ms(305), s.size());
        EXPECT_EQ(after, 0) << c.what;
        switch (c.bits) {
            case 2:  // a click: the cone pushed out, then springing back
                EXPECT_GT(*std::max_element(s.begin(), s.end()), kVolume * 0.5) << c.what;
                EXPECT_GT(during, 0) << c.what;
                EXPECT_EQ(late, 0) << c.what;
                break;
            case 3:
                EXPECT_GT(late, kVolume * 0.9) << c.what;
                break;
            default:
                EXPECT_EQ(during, 0) << c.what;
        }
    }
}

TEST(Synth, RendersZerosWhileNothingSounds) {
    pc::audio::Synth s;
    EXPECT_TRUE(s.quiet());
    Samples out(4800, 1.0f);
    s.render(out.data(), out.size());
    EXPECT_EQ(audio_test::rms(out, 0, out.size()), 0);
    EXPECT_EQ(s.position(), 4800);
    s.push(5000, {0, 2711, 3});
    EXPECT_FALSE(s.quiet());
}

}  // namespace
