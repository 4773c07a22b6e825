// What a program leaves in a real terminal when it ends: the rows it left
// on the PC's screen stay below the shell's lines, in their colours, and
// what it wrote to standard error while its screen was up comes after, in
// order. A program that gives the user's screen back leaves nothing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <sstream>
#include <string>

#include "common/run_program.h"
#include "common/tmux_session.h"
#include "terminal/pty_screen.h"

namespace {

class ProgramEnd : public ::testing::Test {
protected:
    void SetUp() override { ZF_SKIP_WITHOUT_TMUX(); }

    void start(const std::string& name, const std::string& env = "") {
        const std::string program = test_support::bin_path(name);
        ASSERT_EQ(access(program.c_str(), X_OK), 0) << "no " << program;
        std::ostringstream script;
        script << "echo [before]\n"
               << "env LC_ALL=C.UTF-8 " << env << " " << program << "\n"
               << "echo \"[exit $?]\"\nsleep 600\n";
        ASSERT_EQ(session.start(script.str()), "");
    }

    // The pane's lines from "[before]" to "[exit", without either.
    std::string between(const std::string& screen) {
        const auto from = screen.find("[before]\n");
        const auto to = screen.find("[exit");
        if (from == std::string::npos || to == std::string::npos || to < from) return screen;
        return screen.substr(from + 9, to - from - 9);
    }

    test_support::TmuxSession session{"/tmp/zf-end"};
};

TEST_F(ProgramEnd, TheGuidesFirstProgramLeavesItsLastLine) {
    start("guide_first_program");
    session.at("Your name:", "Ada Enter");
    session.at("Medium", "Down Enter");
    const std::string s = session.wait_for("[exit 0]");
    EXPECT_EQ(between(s), "Ada chose Medium\n") << s;
}

TEST_F(ProgramEnd, TheScreenStaysInItsColoursAndStandardErrorComesAfterInOrder) {
    start("stderr_while_up");
    std::string s = session.wait_for("window up");
    EXPECT_EQ(s.find("complaint"), std::string::npos) << "drawn over the screen\n" << s;
    session.keys("y");
    s = session.wait_for("[exit 0]");
    EXPECT_EQ(between(s),
              "┌──────────────────┐\n"
              "│window up   Yes   │\n"
              "└──────────────────┘\n"
              "\n"  // down to the cursor's row
              "first complaint\n"
              "second complaint\n"
              "left behind\n")
        << s;

    // 1Eh border, 1Fh inside: yellow and white on blue, in terminal numbers.
    zftest::Emulator emu;
    std::string fed;
    for (char c : session.screen("-e")) fed += c == '\n' ? std::string("\r\n") : std::string(1, c);
    emu.feed(fed);
    int top = 0;  // the window's first row
    while (top < 5 && emu.glyph(top, 0) != U'┌') ++top;
    ASSERT_LT(top, 5);
    EXPECT_EQ(zftest::colour_index(emu.cell(top, 0).fg), 11);
    EXPECT_EQ(zftest::colour_index(emu.cell(top, 0).bg), 4);
    EXPECT_EQ(emu.glyph(top + 1, 1), U'w');
    EXPECT_EQ(zftest::colour_index(emu.cell(top + 1, 1).fg), 15);
    EXPECT_EQ(zftest::colour_index(emu.cell(top + 1, 1).bg), 4);
    EXPECT_EQ(zftest::colour_index(emu.cell(top + 4, 0).fg), -1) << "the colours were not ended";
}

TEST_F(ProgramEnd, ZfkdemoGivesTheScreenBack) {
    start("zfkdemo");
    session.at("Main Menu", "Escape");
    const std::string s = session.wait_for("[exit 0]");
    EXPECT_EQ(between(s), "") << s;
}

}  // namespace
