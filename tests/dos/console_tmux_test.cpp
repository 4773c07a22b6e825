// An old program's gets and scanf in a real terminal: what the user types
// is edited and echoed at the cursor; piped in, it is read and not shown.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "common/run_program.h"
#include "common/tmux_session.h"

namespace {

class DosConsoleTmux : public ::testing::Test {
protected:
    void SetUp() override { ZF_SKIP_WITHOUT_TMUX(); }

    void start(const std::string& before) {
        const std::string program = test_support::bin_path("dos_console_lines");
        ASSERT_EQ(access(program.c_str(), X_OK), 0) << "no " << program;
        ASSERT_EQ(session.start("LC_ALL=C.UTF-8 " + before + program +
                                "\necho \"[exit $?]\"\nsleep 600\n"),
                  "");
    }

    test_support::TmuxSession session{"/tmp/zf-dos-console-test"};
};

TEST_F(DosConsoleTmux, TypedLinesAreEditedAndEchoed) {
    start("");
    session.wait_for("    Your name?");
    session.keys("Adx BSpace a Enter");
    std::string s = session.wait_for("Your age?");
    EXPECT_NE(s.find("    Your name? Ada\n"), std::string::npos) << s;
    session.keys("4 2 Space y e a r s Enter");
    s = session.wait_for("Press a key.");
    EXPECT_NE(s.find("    Your age? 42 years\n"), std::string::npos) << s;
    EXPECT_NE(s.find("    Ada is 42.\nPress a key."), std::string::npos) << s;
    session.keys("q");
    session.wait_for("[exit 0]");
}

TEST_F(DosConsoleTmux, PipedInputIsReadNotTyped) {
    start("printf 'Bob\\n7\\n' | ");
    std::string s = session.wait_for("Press a key.");
    EXPECT_NE(s.find("    Your name?\n"), std::string::npos) << "no echo of a file\n" << s;
    EXPECT_NE(s.find("    Bob is 7."), std::string::npos) << s;
    session.keys("q");
    session.wait_for("[exit 0]");
}

}  // namespace
