// The UTF-8 probe against a pseudo-terminal that answers as the case says.
#include "pc/terminal/utf8_probe.h"

#include <gtest/gtest.h>
#include <termios.h>

#include <ostream>
#include <string>

#include "terminal/pty_screen.h"

namespace {

struct Answer {
    const char* name;
    std::string before, reply, after;  // typed keys around the cursor report
    bool utf8;
};

void PrintTo(const Answer& a, std::ostream* os) {
    *os << a.name;
}

class Utf8Probe : public ::testing::TestWithParam<Answer> {};

TEST_P(Utf8Probe, DecidesByTheColumnAndKeepsTypedKeys) {
    const Answer& a = GetParam();
    zftest::Pty pty;
    // The probe runs with curses' modes in force: no echo, no line editing.
    termios modes{};
    tcgetattr(pty.slave, &modes);
    modes.c_lflag &= ~(ICANON | ECHO);
    tcsetattr(pty.slave, TCSANOW, &modes);
    pty.type(a.before + a.reply + a.after);

    std::string typed;
    EXPECT_EQ(pc::term::answers_as_utf8(pty.slave, pty.slave, "\033[6n", "\r\033[K", 80, &typed),
              a.utf8);
    EXPECT_EQ(typed, a.before + a.after);
    EXPECT_EQ(pty.settle(), "\r\xC3\xA9\033[6n\r\033[K");
    termios after{};
    tcgetattr(pty.slave, &after);
    EXPECT_EQ(after.c_lflag, modes.c_lflag);
    EXPECT_EQ(after.c_cc[VMIN], modes.c_cc[VMIN]);
}

INSTANTIATE_TEST_SUITE_P(Answers, Utf8Probe,
                         ::testing::Values(Answer{"OneColumn", "", "\033[7;2R", "", true},
                                           Answer{"TwoColumns", "", "\033[7;3R", "", false},
                                           Answer{"Silent", "", "", "", false},
                                           Answer{"NotAReport", "\033[7R", "", "", false},
                                           Answer{"KeysAroundTheReport", "ab\033[A", "\033[12;2R",
                                                  "c", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Utf8ProbeWithoutQuery, AsksNothing) {
    zftest::Pty pty;
    std::string typed;
    EXPECT_FALSE(pc::term::answers_as_utf8(pty.slave, pty.slave, "", "\r", 80, &typed));
    EXPECT_EQ(pty.settle(), "");
}

}  // namespace
