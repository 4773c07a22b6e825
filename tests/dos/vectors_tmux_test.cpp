// A timer handler on the terminal host in tmux: its clock moves on the
// screen while the program waits for a key, and Ctrl-C reaches the break
// handler instead of ending the program.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "common/run_program.h"
#include "common/tmux_session.h"

namespace {

std::string clock_of(const std::string& screen) {
    const auto at = screen.find('T');
    return at == std::string::npos ? "" : screen.substr(at, 6);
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
    EXPECT_EQ(clock_of(s.substr(0, s.find('\n'))), "T00002") << "the top row's end\n" << s;
    session.keys("C-c");
    s = session.wait_for("Break 1");
    EXPECT_EQ(s.find("[exit"), std::string::npos) << "Ctrl-C ended the program\n" << s;
    session.keys("q");
    session.wait_for("breaks 1");
    session.keys("x");
    session.wait_for("[exit 0]");
}

}  // namespace
