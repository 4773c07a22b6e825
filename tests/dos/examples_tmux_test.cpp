// The old-style programs on the terminal host in tmux: what they write
// into video memory, by far pointer and by printf, is what the terminal
// shows, and keys reach them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "common/run_program.h"
#include "common/tmux_session.h"

namespace {

class DosTmux : public ::testing::Test {
protected:
    void SetUp() override { ZF_SKIP_WITHOUT_TMUX(); }

    void start(const std::string& name) {
        const std::string program = test_support::bin_path(name);
        ASSERT_EQ(access(program.c_str(), X_OK), 0) << "no " << program;
        ASSERT_EQ(session.start("LC_ALL=C.UTF-8 " + program + "\necho \"[exit $?]\"\nsleep 600\n"),
                  "");
    }

    test_support::TmuxSession session{"/tmp/zf-dos-test"};
};

TEST_F(DosTmux, VideoMemoryScreenThroughMkFp) {
    start("vidscreen");
    const std::string s = session.wait_for("Press any key to leave");
    EXPECT_NE(s.find("╔═════════════════ VIDSCREEN ═══"), std::string::npos) << s;
    EXPECT_NE(s.find("into video memory through a far pointer."), std::string::npos) << s;
    EXPECT_NE(s.find("▒▒▒▒▒▒▒▒"), std::string::npos) << s;
    session.keys("F1");
    session.wait_for("[exit 0]");
}

TEST_F(DosTmux, NumericFarPointerPrintfAndBioskey) {
    if (ZF_SANITIZED) GTEST_SKIP() << "the sanitizer's shadow memory holds 0xB8000000";
    start("dos_far_number");
    std::string s = session.wait_for("Press a key:");
    EXPECT_NE(s.find("         Press a key:"), std::string::npos) << "column 10 of row 5\n" << s;
    s = session.wait_for("E\n", true);  // the last cell, written by number
    session.keys("a");
    s = session.wait_for("scan 1E char 61");
    session.keys("x y z");  // drained while it waits
    session.wait_for("Any key ends.");
    session.keys("q");
    session.wait_for("[exit 0]");
}

}  // namespace
