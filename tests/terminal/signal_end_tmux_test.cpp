// A program ended by a signal while its screen is up: the terminal comes
// back and what it wrote to standard error meanwhile is shown there, once
// and in order, not lost with the process.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>

#include "common/run_program.h"
#include "common/tmux_session.h"

namespace {

class SignalEndBase : public ::testing::Test {
protected:
    void SetUp() override { ZF_SKIP_WITHOUT_TMUX(); }

    // Runs `name` in the pane; its pid goes to pid_file.
    void start(const std::string& name) {
        const std::string program = test_support::bin_path(name);
        ASSERT_EQ(access(program.c_str(), X_OK), 0) << "no " << program;
        std::ostringstream script;
        // The shell outlives the Ctrl-C its program dies of (the program
        // gets the default back, as exec resets a trapped signal), and its
        // own report of the signal goes nowhere: the program's stderr is 3.
        script << "trap : INT\necho [before]\n"
               << "sh -c 'echo $$ >" << pid_file << "; exec env LC_ALL=C.UTF-8 " << program
               << " 2>&3' 3>&2 2>/dev/null\n"
               << "echo \"[exit $?]\"\nsleep 600\n";
        ASSERT_EQ(session.start(script.str()), "");
    }

    // The pane's lines (`options` to capture-pane) from "[before]" to "[exit".
    std::string between(const std::string& options = "") {
        const std::string s = session.screen(options);
        const auto from = s.find("[before]\n"), to = s.find("[exit");
        if (from == std::string::npos || to == std::string::npos || to < from) return s;
        return s.substr(from + 9, to - from - 9);
    }

    test_support::TmuxSession session{"/tmp/zf-sig"};
    const std::string pid_file = session.file(".pid");
};

struct Ending {
    const char* name;
    int signal;
    bool from_keyboard;  // Ctrl-C in the terminal, else kill()
};
// ctest's names for the cases: the name, not the bytes.
void PrintTo(const Ending& e, std::ostream* os) {
    *os << e.name;
}

class SignalEnd : public SignalEndBase, public ::testing::WithParamInterface<Ending> {};

TEST_P(SignalEnd, ShowsWhatStandardErrorHeldBack) {
    const Ending& e = GetParam();
    start("stderr_while_up");
    const std::string s = session.wait_for("window up");
    ASSERT_EQ(s.find("complaint"), std::string::npos) << "drawn over the screen\n" << s;

    if (e.from_keyboard) {
        session.keys("C-c");
    } else {
        int pid = 0;
        std::ifstream(pid_file) >> pid;
        ASSERT_GT(pid, 1);
        ASSERT_EQ(kill(pid, e.signal), 0);
    }
    session.wait_for("[exit " + std::to_string(128 + e.signal) + "]");
    // The restored terminal, then the text: no window left, the line once.
    EXPECT_EQ(between(), "first complaint\n") << session.screen();
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalEnd,
                         ::testing::Values(Ending{"CtrlC", SIGINT, true},
                                           Ending{"Term", SIGTERM, false},
                                           Ending{"HangUp", SIGHUP, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Lines written just before the signal are partly still in the pipe: those
// come after the ones already taken, and none is lost.
TEST_F(SignalEndBase, ShowsEveryLineWrittenJustBeforeIt) {
    start("stderr_then_raise");
    session.wait_for("[exit 143]");
    std::string expected;
    for (int i = 1; i <= 1000; ++i) {
        char line[100];
        std::snprintf(line, sizeof line,
                      "line %04d of what the program wrote before the signal ended it\n", i);
        expected += line;
    }
    const std::string shown = between("-S -");
    EXPECT_EQ(shown.size(), expected.size());
    const auto [first, _] =
        std::mismatch(shown.begin(), shown.end(), expected.begin(), expected.end());
    const auto at = static_cast<std::size_t>(first - shown.begin());
    EXPECT_EQ(at, expected.size())
        << "differs from line " << 1 + std::count(shown.begin(), first, '\n') << ": "
        << (at < shown.size() ? shown.substr(at, 80) : "(nothing more shown)");
}

}  // namespace
