// The recorder around a host: what it writes replays to the same screen,
// an idle program folds into a few lines, and the file is whole when the
// program is killed.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "common/module_reset.h"
#include "common/temp_dir.h"
#include "pc/machine/machine.h"
#include "pc/record/recording_host.h"
#include "pc/record/replay.h"
#include "programs.h"
#include "zenfold/menu.h"
#include "zenfold/pc/headless.h"

namespace {

using recordtest::KeyTimesHost;

// Runs `program` on the recorder around keys at set times; the screen it
// left.
std::vector<unsigned char> record(int (*program)(), std::deque<KeyTimesHost::Key> keys,
                                  const std::string& path,
                                  std::vector<std::pair<long, long>>* tones = nullptr,
                                  std::unique_ptr<KeyTimesHost> inner = nullptr) {
    std::string why;
    if (!inner) inner = std::make_unique<KeyTimesHost>(std::move(keys));
    KeyTimesHost* keys_host = inner.get();
    auto host = pc::record::make_recording_host(std::move(inner), path, &why);
    EXPECT_NE(host, nullptr) << why;
    pc::install_host(std::move(host));
    program();
    if (tones) *tones = keys_host->tones;
    std::vector<unsigned char> screen(pc::machine().vram.begin(),
                                      pc::machine().vram.begin() + pc::kScreenBytes);
    pc::headless().reset();  // the recorder finishes its file
    zf::internal::reset_library();
    return screen;
}

TEST(RecordingHost, WhatItWroteReplaysToTheSameScreenAndSound) {
    test_support::TempDir dir;
    const std::string rec = (dir / "echo.zfrec").string();
    std::vector<std::pair<long, long>> tones;
    const auto screen =
        record(recordtest::echo_program, {{'h', 300}, {'i', 350}, {27, 400}}, rec, &tones);
    const std::string text = test_support::read_file(rec);
    EXPECT_EQ(text.rfind("zfrec 1\nstart ", 0), 0u) << text;
    EXPECT_NE(text.find("k104"), std::string::npos) << text;
    EXPECT_NE(text.find(" s"), std::string::npos) << "the beep is in the recording\n" << text;

    pc::Headless& h = pc::headless();
    h.replay(rec);
    EXPECT_EQ(recordtest::echo_program(), 0);
    EXPECT_FALSE(h.replaying());
    EXPECT_EQ(h.vram(), screen) << h.dump();
    EXPECT_NE(h.row_text(2).find("ready hi"), std::string::npos) << h.dump();
    ASSERT_EQ(tones.size(), 2u);
    EXPECT_EQ(h.speaker_log(), tones);
    EXPECT_GE(h.now_ms(), 300);  // the keys came in program time as they did
}

// A menu chosen by a click, then the shift state and a key: what each
// answered.
int g_chosen = 0, g_shift = 0, g_key = 0;
int menu_by_mouse_program() {
    static const char* const options[] = {"Alpha", "Beta", "Gamma", "Delta"};
    const int menu = zf::pmopen(5, 20, "", 4, options, 1);
    g_chosen = zf::pmrun(menu);
    zf::pmclose(menu);
    g_shift = pc::shift_state();
    g_key = pc::getch();
    return 0;
}

TEST(RecordingHost, MouseEventsKeystrokesAndShiftsReplayAsTheyWere) {
    test_support::TempDir dir;
    const std::string rec = (dir / "click.zfrec").string();
    // Pressed and let go on "Gamma" (row 8, column 23, 8 pixels a cell),
    // then Esc while Shift is held.
    const pc::MouseEvent press{23 * 8, 8 * 8, 1, 0}, release{23 * 8, 8 * 8, 0, 0};
    auto inner = std::make_unique<KeyTimesHost>(
        std::deque<KeyTimesHost::Key>{{27, 400}},
        std::deque<KeyTimesHost::Mouse>{{press, 200}, {release, 250}}, true, 0,
        std::deque<std::uint16_t>{2});
    const auto screen = record(menu_by_mouse_program, {}, rec, nullptr, std::move(inner));
    ASSERT_EQ(g_chosen, 2);  // from 0
    ASSERT_EQ(g_shift, 2);
    const std::string text = test_support::read_file(rec);
    for (const char* token : {" i0+", "\ne184,64,1,0 S2 k27"})
        EXPECT_NE(text.find(token), std::string::npos) << token << "\n" << text;

    g_chosen = g_shift = g_key = 0;
    pc::Headless& h = pc::headless();
    h.replay(rec);
    EXPECT_EQ(menu_by_mouse_program(), 0);
    EXPECT_FALSE(h.replaying());
    EXPECT_EQ(g_chosen, 2);
    EXPECT_EQ(g_shift, 2);
    EXPECT_EQ(g_key, 27);
    EXPECT_EQ(h.vram(), screen) << h.dump();
}

// Usual answers are left out, except where a replay would take the next
// unusual one for them.
TEST(RecordingHost, AnUnusualAnswerIsNotTakenForTheUsualOnesBeforeIt) {
    test_support::TempDir dir;
    const std::string rec = (dir / "answers.zfrec").string();
    const pc::MouseEvent e{16, 24, 2, -1};
    std::string why;
    auto host = pc::record::make_recording_host(
        std::make_unique<KeyTimesHost>(std::deque<KeyTimesHost::Key>{},
                                       std::deque<KeyTimesHost::Mouse>{{e, 0}, {e, 0}}, true,
                                       0x3B00, std::deque<std::uint16_t>{0, 0, 4, 4, 0}),
        rec, &why);
    ASSERT_NE(host, nullptr) << why;
    // The calls, and what each answered.
    std::vector<int> asked;
    const auto run = [&asked](auto& h) {
        pc::MouseEvent m;
        asked.clear();
        for (int i = 0; i < 5; ++i) asked.push_back(h.shift_state());
        asked.push_back(h.has_mouse());
        asked.push_back(h.key_word());
        for (int i = 0; i < 3; ++i) {
            m = {};
            asked.push_back(h.mouse_event(m) ? m.x * 1000 + m.y * 10 + m.buttons : -1);
            asked.push_back(m.wheel);
        }
    };
    run(*host);
    const std::vector<int> answered = asked;
    host.reset();
    EXPECT_EQ(test_support::read_file(rec).substr(test_support::read_file(rec).find("step")),
              "step 10000\nS0*2 S4*2 M1 K15104 e16,24,2,-1*2\n");

    struct Replayed {
        pc::record::Replay r;
        std::int64_t t = 0;
        std::uint16_t shift_state() { return r.shift_state(); }
        bool has_mouse() { return r.has_mouse(); }
        std::uint16_t key_word() { return r.key_word(); }
        bool mouse_event(pc::MouseEvent& m) { return r.mouse(m); }
    } replayed{pc::record::Replay(rec)};
    run(replayed);
    EXPECT_EQ(asked, answered);
    EXPECT_TRUE(replayed.r.done());
}

TEST(RecordingHost, AnIdleProgramFoldsIntoAFewLines) {
    test_support::TempDir dir;
    const std::string rec = (dir / "idle.zfrec").string();
    record(recordtest::echo_program, {{27, 2000}}, rec);
    const std::string text = test_support::read_file(rec);
    // Two seconds of polls, a hundred a second, with the time asked at each.
    EXPECT_LT(std::count(text.begin(), text.end(), '\n'), 20) << text;
    EXPECT_NE(text.find("\n= "), std::string::npos) << text;
    EXPECT_LT(text.size(), 400u) << text;
}

TEST(RecordingHost, TheFileIsWholeWhenTheProgramIsKilled) {
    test_support::TempDir dir;
    const std::string rec = (dir / "killed.zfrec").string();
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // A signal handler as the terminal host's: the count first.
        signal(SIGTERM, [](int) {
            pc::record::flush_recording_on_signal();
            _exit(3);
        });
        std::string why;
        pc::install_host(pc::record::make_recording_host(
            std::make_unique<KeyTimesHost>(std::deque<KeyTimesHost::Key>{}), rec, &why));
        zf::delay(1000);  // ten seconds of polls
        _exit(0);
    }
    usleep(700'000);
    kill(pid, SIGTERM);
    int st = 0;
    waitpid(pid, &st, 0);
    ASSERT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 3);
    const std::string text = test_support::read_file(rec);
    ASSERT_EQ(text.back(), '\n');
    // Replayed, the program polls for as long as it did before the signal.
    pc::Headless& h = pc::headless();
    h.replay(rec, true);
    EXPECT_THROW(zf::delay(1000), pc::ScriptExhausted);
    EXPECT_GE(h.now_ms(), 600) << text;
}

}  // namespace
