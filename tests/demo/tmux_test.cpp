// zfkdemo in a real terminal multiplexer: start-up, one screen and back,
// Esc, and the terminal as it was.
#include <gtest/gtest.h>
#include <unistd.h>

#include <sstream>
#include <string>

#include "common/run_program.h"
#include "common/tmux_session.h"

namespace {

class DemoTmux : public ::testing::Test {
protected:
    void SetUp() override {
        ZF_SKIP_WITHOUT_TMUX();
        program = test_support::bin_path("zfkdemo");
        ASSERT_EQ(access(program.c_str(), X_OK), 0) << "no " << program;
    }

    // The shell prints a line of its own first, which the program's screen
    // covers and its exit must bring back; after the program, how it ended
    // and whether the terminal's modes are sane again.
    void start() {
        std::ostringstream script;
        script << "echo 'shell line before the demonstration'\n"
               << "env LC_ALL=C.UTF-8 " << program << "\n"
               << "echo \"[exit $?]\"\n"
               << "stty -a | tr ' ;' '\\n\\n' | grep -x -e icanon -e -icanon -e "
                  "echo -e -echo | tr '\\n' ' '\n"
               << "echo; echo [done]\nsleep 600\n";
        ASSERT_EQ(session.start(script.str()), "");
    }

    std::string wait_for(const std::string& text, bool present = true) {
        return session.wait_for(text, present);
    }

    void keys(const std::string& k) { session.keys(k); }

    test_support::TmuxSession session{"/tmp/zf-demo-test"};
    std::string program;
};

// The terminal's mouse reports, as a terminal sends them for a click:
// the main menu takes the option clicked, and the terminal's mouse mode is
// on while the program runs and off again after it.
TEST_F(DemoTmux, AClickChoosesInTheMainMenu) {
    start();
    wait_for("│ Time: ");
    EXPECT_EQ(session.tmux("display -p -t t '#{mouse_sgr_flag}#{mouse_button_flag}'"), "11\n");
    // "Other Features", the eighth line of the menu (rows and columns from 1).
    keys("-l \"$(printf '\\033[<0;36;15M\\033[<0;36;15m')\"");
    std::string s = wait_for("┤ Other Features ├");
    keys("Enter");
    wait_for("┤ Main Menu ├");
    keys("Escape");
    s = wait_for("[done]");
    EXPECT_NE(s.find("[exit 0]"), std::string::npos) << s;
    EXPECT_EQ(session.tmux("display -p -t t '#{mouse_sgr_flag}#{mouse_button_flag}'"), "00\n");
}

TEST_F(DemoTmux, StartsShowsAScreenAndLeavesWithEsc) {
    start();
    wait_for("or by hitting the first letter of the option's name.");
    // The clock lines come with the frame after the first.
    std::string s = wait_for("│ Time: ");
    EXPECT_NE(s.find("┤ Main Menu ├"), std::string::npos) << s;
    EXPECT_NE(s.find("│ Quillmere Software  │"), std::string::npos) << s;
    EXPECT_NE(s.find("├─────────────────────┤"), std::string::npos) << s;
    EXPECT_NE(s.find("│ Date: "), std::string::npos) << s;
    EXPECT_NE(s.find("│ Time: "), std::string::npos) << s;
    EXPECT_EQ(s.find("shell line before"), std::string::npos) << s;

    keys("o");
    s = wait_for("┤ Other Features ├");
    EXPECT_NE(s.find("Hit the enter key when you are ready to go on."), std::string::npos) << s;
    keys("Enter");
    s = wait_for("┤ Other Features ├", false);
    EXPECT_NE(s.find("│   Other Features    │"), std::string::npos) << s;
    EXPECT_NE(s.find("From the main menu you can select"), std::string::npos) << s;

    keys("Escape");
    s = wait_for("[done]");
    EXPECT_NE(s.find("[exit 0]"), std::string::npos) << s;
    EXPECT_NE(s.find("shell line before the demonstration"), std::string::npos)
        << "the user's screen is back\n"
        << s;
    EXPECT_EQ(s.find("Main Menu"), std::string::npos) << s;
    EXPECT_NE(s.find("icanon echo"), std::string::npos) << s;
}

}  // namespace
