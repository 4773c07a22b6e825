// A program ended by a signal while its screen is up: the terminal comes
// back and what it wrote to standard error meanwhile is shown there, not
// lost with the process.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <fstream>
#include <ostream>
#include <sstream>
#include <string>

#include "common/run_program.h"
#include "common/tmux_session.h"

namespace {

struct Ending {
    const char* name;
    int signal;
    bool from_keyboard;  // Ctrl-C in the terminal, else kill()
};
// ctest's names for the cases: the name, not the bytes.
void PrintTo(const Ending& e, std::ostream* os) {
    *os << e.name;
}

class SignalEnd : public ::testing::TestWithParam<Ending> {
protected:
    void SetUp() override { ZF_SKIP_WITHOUT_TMUX(); }

    test_support::TmuxSession session{"/tmp/zf-sig"};
};

TEST_P(SignalEnd, ShowsWhatStandardErrorHeldBack) {
    const Ending& e = GetParam();
    const std::string program = test_support::bin_path("stderr_while_up");
    ASSERT_EQ(access(program.c_str(), X_OK), 0) << "no " << program;
    const std::string pid_file = session.file(".pid");
    std::ostringstream script;
    // The shell outlives the Ctrl-C its program dies of; the program gets
    // the default back, as a trapped signal is reset by exec.
    script << "trap : INT\necho [before]\n"
           << "sh -c 'echo $$ >" << pid_file << "; exec env LC_ALL=C.UTF-8 " << program << "'\n"
           << "echo \"[exit $?]\"\nsleep 600\n";
    ASSERT_EQ(session.start(script.str()), "");
    std::string s = session.wait_for("window up");
    ASSERT_EQ(s.find("complaint"), std::string::npos) << "drawn over the screen\n" << s;

    if (e.from_keyboard) {
        session.keys("C-c");
    } else {
        int pid = 0;
        std::ifstream(pid_file) >> pid;
        ASSERT_GT(pid, 1);
        ASSERT_EQ(kill(pid, e.signal), 0);
    }
    s = session.wait_for("[exit " + std::to_string(128 + e.signal) + "]");
    const auto from = s.find("[before]"), to = s.find("[exit");
    ASSERT_NE(from, std::string::npos) << s;
    const std::string between = s.substr(from, to - from);
    EXPECT_NE(between.find("first complaint\n"), std::string::npos) << s;
    EXPECT_EQ(between.find("first complaint", between.find("first complaint") + 1),
              std::string::npos)
        << "shown twice\n"
        << s;
    EXPECT_EQ(between.find("window up"), std::string::npos) << "the screen was not given back\n"
                                                            << s;
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalEnd,
                         ::testing::Values(Ending{"CtrlC", SIGINT, true},
                                           Ending{"Term", SIGTERM, false},
                                           Ending{"HangUp", SIGHUP, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
