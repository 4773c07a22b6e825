/*
 * Feeds the recorder timed speaker events and reads the WAV file back to measure it. A Recorder
 * starts from a speaker state at a given program time in microseconds; event() and advance() carry
 * it forward, and finish() ends the recording. Frames count from that starting time, not from
 * zero.
 */
#include <gtest/gtest.h>

#include "audio/measure.h"
#include "common/temp_dir.h"
#include "pc/audio/recorder.h"

namespace {

using pc::audio::SpeakerEvent;

TEST(Recorder, WritesTheSpeakerAsA16BitMonoWav) {
    test_support::TempDir dir;
    const std::string path = dir / "tone.wav";
    {
        // From program time 5 s: silent, a 500 ms tone at 440 Hz from 5.1 s.
        pc::audio::Recorder r(path, SpeakerEvent{5'000'000, 0, 0}, 0.3f);
        ASSERT_TRUE(r.ok()) << r.error();
        // The divisor is loaded with the bits still 0 and the tone switched on at the same
        // instant, so the second event must win.
        r.event({5'100'000, 2711, 0});
        r.event({5'100'000, 2711, 3});
        r.advance(5'400'000);
        // Everything so far is in the file already, header and all.
        const auto partial = audio_test::read_sound(path);
        ASSERT_TRUE(partial.ok);
        // 5.0 s to 5.4 s is 0.4 s, or 19200 frames.
        EXPECT_EQ(partial.info.frames, 48000 * 4 / 10);
        r.event({5'600'000, 2711, 0});
        r.finish(5'700'000);
    }
    const auto f = audio_test::read_sound(path);
    ASSERT_TRUE(f.ok);
    EXPECT_EQ(f.info.channels, 1);
    EXPECT_EQ(f.info.samplerate, 48000);
    EXPECT_EQ(f.info.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    EXPECT_EQ(f.info.frames, 48000 * 7 / 10);
    // The tone runs from frame 4800 (0.1 s) to 28800 (0.6 s); the last check skips 32 frames for
    // its fade.
    EXPECT_EQ(audio_test::rms(f.samples, 0, 4800), 0);
    EXPECT_NEAR(audio_test::pitch(f.samples, 4800, 28800), 440.125, 2.2);
    EXPECT_NEAR(audio_test::rms(f.samples, 4900, 28800), 0.3, 0.03);
    EXPECT_EQ(audio_test::rms(f.samples, 28800 + 32, f.samples.size()), 0);
}

TEST(Recorder, EndsASoundingToneWithItsFade) {
    test_support::TempDir dir;
    const std::string path = dir / "cut.wav";
    {
        pc::audio::Recorder r(path, SpeakerEvent{0, 2711, 3}, 0.3f);
        r.finish(100'000);
    }
    const auto f = audio_test::read_sound(path);
    ASSERT_TRUE(f.ok);
    // 100 ms is 4800 frames, and the fade may add up to two ramps.
    EXPECT_GE(f.info.frames, 4800);
    EXPECT_LE(f.info.frames, 4800 + 2 * pc::audio::kRampSamples);
    EXPECT_LT(std::abs(f.samples.back()), 0.3 / pc::audio::kRampSamples * 2);
}

TEST(Recorder, SaysWhyAFileCannotBeWritten) {
    pc::audio::Recorder r("/nonexistent-dir/x.wav", SpeakerEvent{}, 0.3f);
    EXPECT_FALSE(r.ok());
    EXPECT_NE(r.error().find("/nonexistent-dir/x.wav"), std::string::npos) << r.error();
    r.event({1000, 2711, 3});  // harmless
    r.finish(2000);
}

}  // namespace
