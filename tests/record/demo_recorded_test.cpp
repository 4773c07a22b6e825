// ZFKDEMO recorded in tmux with real keys and real time (the main menu, a
// screen, the windows tour and the Sound screen, then Ctrl-C), replayed
// headless: the same frames at the same program times and the same sound.
#include <gtest/gtest.h>
#include <unistd.h>

#include "common/run_program.h"
#include "common/temp_dir.h"
#include "demo/demo_main.h"
#include "recorded_run.h"

namespace {

using recordtest::read_all;

// The PCM samples of a WAV file of the speaker, after its 44-byte header.
std::string pcm(const std::string& wav) {
    return wav.size() > 44 ? wav.substr(44) : std::string();
}

TEST(DemoRecorded, ReplaysFrameForFrameWithTheSameTones) {
    ZF_SKIP_WITHOUT_TMUX();
    const std::string program = test_support::bin_path("zfkdemo");
    ASSERT_EQ(access(program.c_str(), X_OK), 0) << "no " << program;
    test_support::TmuxSession session{"/tmp/zf-record-demo"};
    const std::string rec = session.file(".zfrec"), wav = session.file(".wav");
    // The shell outlives the Ctrl-C that ends the program.
    ASSERT_EQ(session.start("trap 'echo [interrupted]' INT\nenv LC_ALL=C.UTF-8 ZENFOLD_AUDIO=" +
                            wav + " ZENFOLD_RECORD=" + rec + " " + program +
                            "\necho \"[exit $?]\"\necho [done]\nsleep 600\n"),
              "");
    std::vector<recordtest::Sample> samples;
    {
        recordtest::Sampler sampler(session);
        session.wait_for("│ Time: ");
        session.at("Main Menu", "o");
        session.at("Hit the enter key when you are ready to go on.", "Enter");
        session.wait_for("┤ Other Features ├", false);
        session.keys("w");
        session.wait_for("Hit any key or wait for the program to continue.");
        // The tour ends on a page of its own that waits for Enter.
        session.wait_for("Hit the enter key when you are ready to go on.", true,
                         std::chrono::seconds(150));
        session.keys("Enter");
        session.at("Main Menu", "s");
        session.wait_for("Sound Functions");
        // Enter during the tune would cut it short.
        std::this_thread::sleep_for(std::chrono::seconds(4));
        session.keys("Enter");
        session.wait_for("Sound Functions", false);
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        sampler.stop();
        samples = sampler.samples();
    }
    session.keys("C-c");
    session.wait_for("[done]");

    pc::Headless& h = pc::headless();
    test_support::TempDir dir;
    h.replay(rec, true);
    h.keep_frames();
    h.record_audio((dir / "replayed.wav").string());
    try {
        zfkdemo_main();
    } catch (const pc::ReplayMismatch& e) {
        FAIL() << e.what();
    } catch (const pc::ScriptExhausted&) {
        // the recording has ended where Ctrl-C came
    }
    h.stop_audio();
    const std::vector<pc::Headless::Frame> frames = h.frames();
    ASSERT_FALSE(frames.empty());
    const long long start = recordtest::recording_start(rec);
    std::erase_if(samples, [&](const recordtest::Sample& s) {
        return s.wall_us - start < frames.front().us + 100'000;
    });
    ASSERT_GT(samples.size(), 20u) << "the sampler saw too few screens";
    int matched = 0;
    recordtest::expect_samples_replayed(samples, frames, start, &matched);
    EXPECT_EQ(matched, static_cast<int>(samples.size()));

    // The tune, sample for sample, as long as both files run.
    const std::string live = pcm(read_all(wav)), replayed = pcm(read_all((dir / "replayed.wav")));
    ASSERT_GT(live.size(), 48000u * 2) << "the Sound screen's tune is missing";
    const std::size_t n = std::min(live.size(), replayed.size());
    EXPECT_GT(n, live.size() * 9 / 10);
    EXPECT_TRUE(live.compare(0, n, replayed, 0, n) == 0) << "the replayed speaker differs";
    EXPECT_FALSE(h.speaker_log().empty());
}

}  // namespace
