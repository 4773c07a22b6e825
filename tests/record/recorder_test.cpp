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
#include "programs.h"
#include "zenfold/pc/headless.h"

namespace {

using recordtest::KeyTimesHost;

// Runs `program` on the recorder around keys at set times; the screen it
// left.
std::vector<unsigned char> record(int (*program)(), std::deque<KeyTimesHost::Key> keys,
                                  const std::string& path,
                                  std::vector<std::pair<long, long>>* tones = nullptr) {
    std::string why;
    auto inner = std::make_unique<KeyTimesHost>(std::move(keys));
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
