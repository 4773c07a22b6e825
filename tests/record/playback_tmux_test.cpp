// ZENFOLD_REPLAY in a real terminal: a recording of ZFKDEMO plays at its
// own pace; a key pauses it and another goes on; Esc stops it and the
// keyboard is the user's again. From a FIFO it plays the same.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "common/run_program.h"
#include "common/tmux_session.h"

namespace {

using namespace std::chrono;

class Playback : public ::testing::Test {
protected:
    // The main menu two seconds, then the Other Features screen.
    static void SetUpTestSuite() {
        if (!test_support::tmux_installed()) return;
        program_ = new std::string(test_support::bin_path("zfkdemo"));
        test_support::TmuxSession s{"/tmp/zf-playback-rec"};
        rec_ = new std::string(s.file(".zfrec"));
        s.start(run("ZENFOLD_RECORD=" + *rec_));
        s.wait_for("│ Time: ");
        std::this_thread::sleep_for(seconds(2));
        s.keys("o");
        s.wait_for("┤ Other Features ├");
        std::this_thread::sleep_for(milliseconds(300));
        s.keys("C-c");
        std::this_thread::sleep_for(milliseconds(500));
        // The session's files go with it: keep the recording.
        const std::string kept = *rec_ + ".kept";
        std::rename(rec_->c_str(), kept.c_str());
        *rec_ = kept;
    }
    static void TearDownTestSuite() {
        if (rec_) std::remove(rec_->c_str());
        delete rec_;
        delete program_;
    }
    static std::string run(const std::string& env) {
        return "trap 'echo [interrupted]' INT\nenv LC_ALL=C.UTF-8 ZENFOLD_AUDIO=off " + env + " " +
               *program_ + "\necho \"[exit $?]\"\nsleep 600\n";
    }
    void SetUp() override {
        ZF_SKIP_WITHOUT_TMUX();
        ASSERT_EQ(access(program_->c_str(), X_OK), 0) << "no " << *program_;
        ASSERT_EQ(session.start(run("ZENFOLD_REPLAY=" + *rec_)), "");
        session.wait_for("│ Time: ");
    }
    bool shows(const std::string& text) { return session.screen().find(text) != std::string::npos; }

    test_support::TmuxSession session{"/tmp/zf-playback"};
    static inline std::string* program_ = nullptr;
    static inline std::string* rec_ = nullptr;
};

TEST_F(Playback, PlaysAtItsOwnPace) {
    EXPECT_FALSE(shows("┤ Other Features ├"));
    session.wait_for("┤ Other Features ├", true, seconds(5));
    // The recording ends there; the program is the user's.
    std::this_thread::sleep_for(seconds(1));
    session.keys("Enter");
    session.wait_for("┤ Other Features ├", false);
    session.keys("Escape");
    session.wait_for("[exit 0]");
}

TEST_F(Playback, AKeyPausesAndAnotherGoesOn) {
    session.keys("Space");
    std::this_thread::sleep_for(seconds(4));
    EXPECT_FALSE(shows("┤ Other Features ├")) << "the playback went on while paused";
    session.keys("Space");
    session.wait_for("┤ Other Features ├", true, seconds(5));
}

TEST_F(Playback, EscStopsItAndTheKeysAreTheUsers) {
    session.keys("Escape");
    std::this_thread::sleep_for(seconds(4));
    EXPECT_FALSE(shows("┤ Other Features ├")) << "the playback went on after Esc";
    EXPECT_TRUE(shows("Main Menu"));
    session.keys("d");
    session.wait_for("Directory Access ╞");
}

// The recording through a FIFO, as from a decompressing pipe: it can be
// read only once, and it is.
class PlaybackFromFifo : public Playback {
protected:
    void SetUp() override {
        ZF_SKIP_WITHOUT_TMUX();
        const std::string fifo = session.file(".fifo");
        ASSERT_EQ(session.start("mkfifo " + fifo + "\ngzip -c " + *rec_ + " | gunzip -c >" + fifo +
                                " &\n" + run("ZENFOLD_REPLAY=" + fifo)),
                  "");
    }
};

TEST_F(PlaybackFromFifo, PlaysAsTheFileDoes) {
    session.wait_for("│ Time: ");
    session.wait_for("┤ Other Features ├", true, seconds(5));
    std::this_thread::sleep_for(seconds(1));
    session.keys("Enter");
    session.wait_for("┤ Other Features ├", false);
    session.keys("Escape");
    session.wait_for("[exit 0]");
}

// The recording's reader goes while the program runs: the program says so
// at once on its bottom line, goes on, and says it again once at the end.
TEST(RecordingInTheTerminal, AWriteThatFailsIsToldOnceAndTheProgramGoesOn) {
    ZF_SKIP_WITHOUT_TMUX();
    test_support::TmuxSession s{"/tmp/zf-record-fails"};
    const std::string fifo = s.file(".fifo");
    const std::string program = test_support::bin_path("zfkdemo");
    ASSERT_EQ(s.start("mkfifo " + fifo + "\nhead -c 10 " + fifo + " >/dev/null &\n" +
                      "env LC_ALL=C.UTF-8 ZENFOLD_AUDIO=off ZENFOLD_RECORD=" + fifo + " " +
                      program + "\necho \"[exit $?]\"\nsleep 600\n"),
              "");
    // The reason first, as a long path is cut at the screen's edge.
    const std::string told = "the recording stopped: Broken pipe writing " + fifo;
    const std::string screen = s.wait_for("the recording stopped: Broken pipe writing ");
    EXPECT_NE(screen.find("Main Menu"), std::string::npos) << screen;
    s.keys("Escape");
    s.join_wrapped_lines();
    const std::string end = s.wait_for("[exit 0]");
    EXPECT_NE(end.find("zenfold: " + told), std::string::npos) << end;
    EXPECT_EQ(end.find(told), end.rfind(told)) << "told once at the end\n" << end;
}

}  // namespace
