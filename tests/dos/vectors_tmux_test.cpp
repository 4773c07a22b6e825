// A timer handler on the terminal host in tmux: its clock moves on the
// screen while the program waits for a key, Ctrl-C reaches the break
// handler instead of ending the program, and a recording replays it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "common/run_program.h"
#include "common/temp_dir.h"
#include "common/tmux_session.h"
#include "zenfold/pc/headless.h"

extern "C" int tick_clock_main(void);

namespace {

// The seconds and the ticks the handler counted, as it shows them.
std::string clock_of(const std::string& screen) {
    const auto at = screen.find('T');
    return at == std::string::npos ? "" : screen.substr(at, 12);
}

TEST(DosVectorsTmux, TimerHandlerKeepsAClockWhileTheProgramWaits) {
    ZF_SKIP_WITHOUT_TMUX();
    test_support::TmuxSession session{"/tmp/zf-dos-vectors-test"};
    const std::string program = test_support::bin_path("dos_tick_clock");
    ASSERT_EQ(access(program.c_str(), X_OK), 0) << "no " << program;
    // Ctrl-C reaches the shell too: it carries on (the program gets the
    // signal's usual handling, as a trap's is not inherited).
    ASSERT_EQ(session.start("trap : INT\nLC_ALL=C.UTF-8 " + program +
                            "\necho \"[exit $?]\"\nsleep 600\n"),
              "");
    session.wait_for("Waiting; q ends.");
    std::string s = session.wait_for("T00001");
    s = session.wait_for("T00002");
    EXPECT_EQ(clock_of(s.substr(0, s.find('\n'))).substr(0, 6), "T00002") << "the top row\n" << s;
    session.keys("C-c");
    s = session.wait_for("Break 1");
    EXPECT_EQ(s.find("[exit"), std::string::npos) << "Ctrl-C ended the program\n" << s;
    session.keys("q");
    session.wait_for("breaks 1");
    session.keys("x");
    session.wait_for("[exit 0]");
}

}  // namespace

namespace {

// The same program recorded in tmux and replayed headless: the timer
// handler runs as often at the same program times, so the clock it kept
// stops at the same count, and the time of day it set reads the same. (Ctrl-C on the terminal is a
// signal, which a recording does not hold; the run leaves it out.)
TEST(DosVectorsTmux, TimerHandlerReplaysAsRecorded) {
    ZF_SKIP_WITHOUT_TMUX();
    test_support::TempDir dir;
    const std::string rec = (dir.path() / "tick.zfrec").string();
    test_support::TmuxSession session{"/tmp/zf-dos-vectors-record"};
    const std::string program = test_support::bin_path("dos_tick_clock");
    ASSERT_EQ(session.start("env LC_ALL=C.UTF-8 ZENFOLD_RECORD=" + rec + " " + program +
                            "\necho \"[exit $?]\"\nsleep 600\n"),
              "");
    session.wait_for("T00002");
    session.keys("q");
    const std::string s = session.wait_for("breaks 0 at 12:00:0");
    const std::string shown = clock_of(s.substr(0, s.find('\n')));
    const std::string time_set = s.substr(s.find("breaks 0 at "), 23);
    ASSERT_EQ(shown.substr(0, 6), "T00002") << s;
    session.keys("x");
    session.wait_for("[exit 0]");

    pc::Headless& h = pc::headless();
    h.replay(rec);
    try {
        EXPECT_EQ(tick_clock_main(), 0);
    } catch (const pc::ReplayMismatch& e) {
        FAIL() << e.what();
    }
    EXPECT_FALSE(h.replaying()) << "the program ended before the recording";
    EXPECT_EQ(clock_of(h.row_text(0)), shown);
    EXPECT_EQ(h.row_text(6).substr(0, 23), time_set) << "the time it set, to the hundredth";
}

}  // namespace
