// The terminal host's speaker as a program meets it: captured to a WAV
// file, played through SDL's disk driver and through a sound server of the
// test's own, or, with no device, rung on the terminal bell.
#include <gtest/gtest.h>

#include <string>

#include "audio/measure.h"
#include "audio/probe_run.h"
#include "audio/sound_server.h"
#include "common/temp_dir.h"
#include "pc/terminal/audio_settings.h"

namespace {

using audio_test::ProbeOptions;
using audio_test::run_probe;
using audio_test::Samples;
using audio_test::Span;

constexpr double kA = 119318000.0 / 2711 / 100;  // what sound(44000, ...) loads
constexpr double kE = 119318000.0 / 3615 / 100;  // sound(33000, ...)

using Env = std::vector<std::pair<std::string, const char*>>;
ProbeOptions probe(std::vector<std::string> args, Env env) {
    ProbeOptions o;
    o.args = std::move(args);
    o.env = std::move(env);
    return o;
}

bool exited_ok(const audio_test::ProbeResult& r) {
    return r.ended && WIFEXITED(r.status) && WEXITSTATUS(r.status) == 0;
}

// The longest span of sound, and its pitch.
struct Tone {
    Span span{0, 0};
    double hz = 0;
};
Tone longest_tone(const Samples& s) {
    Tone t;
    for (const Span& sp : audio_test::sounding(s))
        if (sp.to - sp.from > t.span.to - t.span.from) t.span = sp;
    t.hz = audio_test::pitch(s, t.span.from + 480, t.span.to - 480);
    return t;
}

TEST(TerminalAudio, CaptureHoldsEachToneAtItsPitchAndLength) {
    test_support::TempDir dir;
    const std::string wav = dir / "tones.wav";
    const auto r = run_probe(probe({"tone", "44000", "300", "0", "200", "33000", "150"},
                                   {{"ZENFOLD_AUDIO", wav.c_str()}}));
    ASSERT_TRUE(exited_ok(r)) << r.output;
    EXPECT_EQ(r.bells(), 0) << "a capture replaces the bell";
    const auto f = audio_test::read_sound(wav);
    ASSERT_TRUE(f.ok);
    EXPECT_EQ(f.info.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    EXPECT_EQ(f.info.channels, 1);
    const auto spans = audio_test::sounding(f.samples);
    ASSERT_EQ(spans.size(), 2u);
    // Real time, and the waits count the DOS clock, which moves with the
    // BIOS tick (55 ms).
    const Span gap{spans[0].to, spans[1].from};
    for (const auto& [span, ms] : {std::pair{spans[0], 300}, {gap, 200}, {spans[1], 150}}) {
        EXPECT_GT(span.ms(), ms - 10);
        EXPECT_LT(span.ms(), ms + 65);
    }
    EXPECT_NEAR(audio_test::pitch(f.samples, spans[0].from, spans[0].to), kA, kA * 0.005);
    EXPECT_NEAR(audio_test::pitch(f.samples, spans[1].from, spans[1].to), kE, kE * 0.005);
}

TEST(TerminalAudio, CaptureIsWholeWhenASignalEndsTheProgramMidTone) {
    struct Case {
        const char* how;
        int signal;
        std::string typed;
    };
    for (const Case& c : {Case{"SIGTERM", SIGTERM, ""}, Case{"Ctrl-C", SIGINT, "\x03"},
                          Case{"SIGHUP", SIGHUP, ""}}) {
        test_support::TempDir dir;
        const std::string wav = dir / "cut.wav";
        ProbeOptions o = probe({"hold", "44000"}, {{"ZENFOLD_AUDIO", wav.c_str()}});
        o.signal_after_ms = 800;
        o.signal = c.signal;
        o.type_after = c.typed;
        const auto r = run_probe(o);
        ASSERT_TRUE(r.ended) << c.how;
        ASSERT_TRUE(WIFSIGNALED(r.status)) << c.how;
        EXPECT_EQ(WTERMSIG(r.status), c.signal) << c.how;
        const auto f = audio_test::read_sound(wav);
        ASSERT_TRUE(f.ok) << c.how;
        const Tone t = longest_tone(f.samples);
        EXPECT_NEAR(t.hz, kA, kA * 0.005) << c.how;
        EXPECT_GT(t.span.ms(), 300) << c.how;
        // Sounding until the end, which fades rather than breaks off.
        EXPECT_GE(t.span.to + pc::audio::kRampSamples, f.samples.size()) << c.how;
        EXPECT_LT(std::abs(f.samples.back()), 0.3 / 8) << c.how;
    }
}

TEST(TerminalAudio, DiskDriverIsHandedTheSynthesisersSamples) {
    test_support::TempDir dir;
    const std::string raw = dir / "device.raw";
    const auto r = run_probe(probe({"tone", "44000", "300"}, {{"SDL_AUDIODRIVER", "disk"},
                                                              {"SDL_DISKAUDIOFILE", raw.c_str()},
                                                              {"ZENFOLD_AUDIO", nullptr},
                                                              {"ZENFOLD_VOLUME", "50"}}));
    ASSERT_TRUE(exited_ok(r)) << r.output;
    EXPECT_EQ(r.bells(), 0) << "the device, not the bell";
    EXPECT_EQ(r.output.find("ALSA"), std::string::npos) << r.output;
    const Samples s = audio_test::read_raw_float(raw);
    const Tone t = longest_tone(s);
    EXPECT_NEAR(t.hz, kA, kA * 0.005);
    EXPECT_GT(t.span.ms(), 300 - 10);  // the DOS clock's tick, as above
    EXPECT_LT(t.span.ms(), 300 + 65);
    EXPECT_NEAR(audio_test::rms(s, t.span.from + 480, t.span.to - 480), 0.5, 0.03)
        << "ZENFOLD_VOLUME=50: half of full scale";
}

TEST(TerminalAudio, SoundServerOfItsOwnHearsTheTone) {
    test_support::TempDir dir;
    audio_test::SoundServer server(dir / "server");
    ASSERT_TRUE(server.ok()) << "pulseaudio did not start (tools/check installs it)";
    const std::string raw = dir / "monitor.raw";
    server.record(raw);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // parec is listening
    const std::string name = server.server(), runtime = server.runtime_dir(),
                      pulse = server.pulse_dir();
    // A new stream on an idle server may wait two seconds for its first
    // request, and its last samples are dropped when the device closes:
    // rests before and after the tone.
    const auto r = run_probe(probe({"tone", "0", "2500", "44000", "400", "0", "300"},
                                   {{"SDL_AUDIODRIVER", "pulseaudio"},
                                    {"PULSE_SERVER", name.c_str()},
                                    {"XDG_RUNTIME_DIR", runtime.c_str()},
                                    {"PULSE_RUNTIME_PATH", pulse.c_str()},
                                    {"ZENFOLD_AUDIO", nullptr}}));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // the last samples arrive
    server.stop_recording();
    ASSERT_TRUE(exited_ok(r)) << r.output;
    EXPECT_EQ(r.bells(), 0);
    const Tone t = longest_tone(audio_test::read_raw_float(raw));
    EXPECT_NEAR(t.hz, kA, kA * 0.005);
    // Heard, and for no longer than it sounded; a server starved of the
    // processor under load may drop some of it, so the exact length is the
    // disk driver's test.
    EXPECT_GT(t.span.ms(), 200);
    EXPECT_LT(t.span.ms(), 400 + 65);
}

TEST(TerminalAudio, WithoutADeviceTonesRingTheBellAndNothingWaits) {
    struct Case {
        const char* what;
        const char* driver;
        const char* audio;
        int bells;
    };
    const Case cases[] = {
        {"no server", "pulseaudio", nullptr, 2},
        {"no such driver", "zf-no-such-driver", nullptr, 2},
        {"asked for the bell", nullptr, "bell", 2},
        {"asked for silence", nullptr, "off", 0},
    };
    for (const Case& c : cases) {
        test_support::TempDir dir;
        const std::string nowhere = "unix:" + (dir / "no-server").string();
        const std::string runtime = dir.path().string();
        const auto r = run_probe(probe({"tone", "44000", "100", "0", "300", "33000", "100"},
                                       {{"SDL_AUDIODRIVER", c.driver},
                                        {"PULSE_SERVER", nowhere.c_str()},
                                        {"XDG_RUNTIME_DIR", runtime.c_str()},
                                        {"ZENFOLD_AUDIO", c.audio}}));
        ASSERT_TRUE(exited_ok(r)) << c.what << "\n" << r.output;
        EXPECT_EQ(r.bells(), c.bells) << c.what;
        EXPECT_LT(r.seconds, 5) << c.what;
        EXPECT_EQ(r.output.find("ALSA"), std::string::npos) << c.what << "\n" << r.output;
    }
}

TEST(TerminalAudio, WrongSettingsEndTheProgramWithOneLine) {
    struct Case {
        const char* audio;
        const char* volume;
        const char* paper;
        const char* said;
    };
    const Case cases[] = {
        {"loud", nullptr, nullptr,
         "zenfold: ZENFOLD_AUDIO is 'loud': use bell, off or a file name ending in .wav\r\n"},
        {"off", "101", nullptr,
         "zenfold: ZENFOLD_VOLUME is '101': use a whole number from 0 to 100\r\n"},
        {"/nonexistent-dir/x.wav", nullptr, nullptr,
         "zenfold: cannot write /nonexistent-dir/x.wav: No such file or directory\r\n"},
        {"off", nullptr, "a5", "zenfold: ZENFOLD_PAPER is 'a5': use a4 or letter\r\n"},
    };
    for (const Case& c : cases) {
        const auto r = run_probe(probe({"tone", "44000", "100"}, {{"ZENFOLD_AUDIO", c.audio},
                                                                  {"ZENFOLD_VOLUME", c.volume},
                                                                  {"ZENFOLD_PAPER", c.paper}}));
        ASSERT_TRUE(r.ended) << c.audio;
        EXPECT_TRUE(WIFEXITED(r.status) && WEXITSTATUS(r.status) == 1) << c.audio;
        EXPECT_EQ(r.output.rfind(c.said, 0), 0u) << r.output;
        EXPECT_EQ(r.output.find('\n'), r.output.size() - 1) << r.output;
    }
}

// libsndfile is loaded only for a WAV file; where it cannot be, the
// program says so in one line.
TEST(TerminalAudio, AWavFileWithoutLibsndfileEndsTheProgramWithOneLine) {
    test_support::TempDir dir;
    test_support::write_file(dir / "libsndfile.so.1", "");  // found first, and no library
    const std::string wav = dir / "x.wav", libs = dir.path().string();
    const auto r = run_probe(probe({"tone", "44000", "100"}, {{"ZENFOLD_AUDIO", wav.c_str()},
                                                              {"LD_LIBRARY_PATH", libs.c_str()}}));
    ASSERT_TRUE(r.ended);
    EXPECT_TRUE(WIFEXITED(r.status) && WEXITSTATUS(r.status) == 1);
    EXPECT_EQ(
        r.output.rfind("zenfold: cannot write " + wav +
                           ": cannot load libsndfile for WAV files: " + libs + "/libsndfile.so.1: ",
                       0),
        0u)
        << r.output;
    EXPECT_EQ(r.output.find('\n'), r.output.size() - 1) << r.output;
    EXPECT_FALSE(std::filesystem::exists(wav));
}

TEST(AudioSettings, ReadsTheTwoVariables) {
    using Mode = pc::term::AudioSettings::Mode;
    struct Case {
        const char *audio, *volume;
        bool ok;
        Mode mode;
        int level;
    };
    const Case cases[] = {
        {nullptr, nullptr, true, Mode::live, 30}, {"", "", true, Mode::live, 30},
        {"bell", "0", true, Mode::bell, 0},       {"off", "100", true, Mode::off, 100},
        {"Out.WAV", "7", true, Mode::wav, 7},     {".wav", nullptr, false, Mode::live, 30},
        {"sdl", nullptr, false, Mode::live, 30},  {nullptr, "-1", false, Mode::live, 30},
        {nullptr, "50%", false, Mode::live, 30},  {nullptr, "99999999999", false, Mode::live, 30},
    };
    for (const Case& c : cases) {
        pc::term::AudioSettings s;
        std::string why;
        const bool ok = pc::term::parse_audio_settings(c.audio, c.volume, &s, &why);
        const std::string what =
            std::string(c.audio ? c.audio : "(unset)") + " / " + (c.volume ? c.volume : "(unset)");
        ASSERT_EQ(ok, c.ok) << what;
        if (!ok) {
            EXPECT_FALSE(why.empty()) << what;
            continue;
        }
        EXPECT_EQ(s.mode, c.mode) << what;
        EXPECT_EQ(s.volume, c.level) << what;
        if (c.mode == Mode::wav) {
            EXPECT_EQ(s.wav, c.audio);
        }
    }
}

}  // namespace
