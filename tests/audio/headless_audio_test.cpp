// The library's sounds as the headless host records them: deterministic
// samples in virtual program time.
#include <gtest/gtest.h>
#include <zenfold/pc/headless.h>

#include <algorithm>

#include "audio/measure.h"
#include "common/temp_dir.h"
#include "pc/audio/synth.h"
#include "zenfold/input.h"
#include "zenfold/pc/console.h"
#include "zenfold/pcserv.h"

namespace {

using pc::audio::kRampSamples;
using pc::audio::sample_at;

// Plays sounds through the library on the headless host, records them to a WAV file and compares
// that file with the host's log of speaker events. Each kbhit call moves program time on by 1 ms,
// so the expected sample positions can be computed exactly. The host is shared between tests, so
// each one resets it first.
struct Case {
    const char* what;
    void (*play)();
    double hz;
    long ms;
};

TEST(HeadlessAudio, RecordsEachSoundForExactlyItsProgramTime) {
    // The pitch expected is that of the whole timer divisor: 119318000 / 44000 is 2711.77, cut to
    // 2711, which sounds at 440.13 Hz rather than 440.
    const Case cases[] = {
        {"sound(44000, 500)", [] { zf::sound(44000, 500); }, 119318000.0 / 2711 / 100, 500},
        {"the error beep", [] { zf::beep(); }, 119318000.0 / 3615 / 100, 100},
    };
    for (const Case& c : cases) {
        test_support::TempDir dir;
        const std::string wav = dir / "rec.wav";
        auto& h = pc::headless();
        h.reset();
        h.record_audio(wav);
        for (int i = 0; i < 37; ++i) pc::kbhit();  // 37 ms of silence first
        c.play();
        const auto log = h.speaker_log();
        // One event turns the tone on and one turns it off; their times, in ms, are scaled to
        // microseconds for sample_at below.
        ASSERT_EQ(log.size(), 2u) << c.what;
        // The wait counts the DOS clock, which moves with the BIOS tick.
        EXPECT_NEAR(log[1].first - log[0].first, c.ms, 60) << c.what;
        for (int i = 0; i < 50; ++i) pc::kbhit();  // silence after
        h.stop_audio();

        const auto f = audio_test::read_sound(wav);
        ASSERT_TRUE(f.ok) << c.what;
        const auto on = static_cast<std::size_t>(sample_at(log[0].first * 1000));
        const auto off = static_cast<std::size_t>(sample_at(log[1].first * 1000));
        const auto& s = f.samples;
        const auto first = std::find_if(s.begin(), s.end(), [](float v) { return v != 0; });
        const auto last = std::find_if(s.rbegin(), s.rend(), [](float v) { return v != 0; });
        ASSERT_NE(first, s.end()) << c.what;
        EXPECT_EQ(std::size_t(first - s.begin()), on) << c.what;
        // rend() - last is one more than the index of the last nonzero sample. The fade starts at
        // `off` and its final sample is already 0, hence the 2.
        EXPECT_EQ(std::size_t(s.rend() - last) - 1, off + kRampSamples - 2) << c.what;
        EXPECT_NEAR(audio_test::pitch(s, on, off), c.hz, c.hz * 0.005) << c.what;
        EXPECT_EQ(f.info.frames, sample_at(h.now_ms() * 1000)) << c.what;
    }
}

TEST(HeadlessAudio, AToneStillSoundingEndsWithTheRecording) {
    test_support::TempDir dir;
    const std::string wav = dir / "held.wav";
    auto& h = pc::headless();
    h.reset();
    zf::speakerfreq(44000);
    zf::speakeron();
    h.record_audio(wav);  // the tone is already sounding
    for (int i = 0; i < 200; ++i) pc::kbhit();
    // The file is complete only after this, so it must come before the read.
    h.reset();  // ends the recording with the host
    const auto f = audio_test::read_sound(wav);
    ASSERT_TRUE(f.ok);
    const auto spans = audio_test::sounding(f.samples);
    ASSERT_EQ(spans.size(), 1u);
    // A tone that was on before the recording has no silence ahead of it.
    EXPECT_EQ(spans[0].from, 0u);
    EXPECT_NEAR(spans[0].ms(), 200, 1);
}

TEST(HeadlessAudio, AFileThatCannotBeWrittenThrows) {
    auto& h = pc::headless();
    h.reset();
    EXPECT_THROW(h.record_audio("/nonexistent-dir/x.wav"), std::runtime_error);
    zf::sound(44000, 20);  // and the speaker goes on as before
    // On and off are both logged, so the failed recording left the event log working.
    EXPECT_EQ(h.speaker_log().size(), 2u);
}

}  // namespace
