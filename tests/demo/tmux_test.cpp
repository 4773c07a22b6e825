// zfkdemo in a real terminal multiplexer: start-up, one screen and back,
// Esc, and the terminal as it was.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "common/run_program.h"

namespace {

std::string run(const std::string& cmd) {
    std::string out;
    if (FILE* p = popen(cmd.c_str(), "r")) {
        char buf[4096];
        std::size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
        pclose(p);
    }
    return out;
}

class DemoTmux : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::system("tmux -V >/dev/null 2>&1") != 0) GTEST_SKIP() << "tmux is not installed";
        program = test_support::bin_path("zfkdemo");
        ASSERT_EQ(access(program.c_str(), X_OK), 0) << "no " << program;
        // A socket of our own, not in tmux's shared folder, so that it goes
        // with the test.
        const std::string name = "/tmp/zf-demo-test-" + std::to_string(getpid());
        socket = name + ".sock";
        conf = name + ".conf";
        script = name + ".sh";
        const bool has_tmux_terminfo = std::system("infocmp tmux-256color >/dev/null 2>&1") == 0;
        std::ofstream(conf) << "set -g default-terminal "
                            << (has_tmux_terminfo ? "tmux-256color" : "screen-256color") << "\n"
                            << "set -g escape-time 0\nset -g status off\n";
    }
    void TearDown() override {
        if (socket.empty()) return;
        tmux("kill-server");
        std::remove(socket.c_str());
        std::remove(conf.c_str());
        std::remove(script.c_str());
    }

    std::string tmux(const std::string& args) {
        return run("tmux -u -S " + socket + " -f " + conf + " " + args + " 2>&1");
    }

    // The shell prints a line of its own first, which the program's screen
    // covers and its exit must bring back; after the program, how it ended
    // and whether the terminal's modes are sane again.
    void start() {
        std::ofstream(script) << "echo 'shell line before the demonstration'\n"
                              << "env LC_ALL=C.UTF-8 " << program << "\n"
                              << "echo \"[exit $?]\"\n"
                              << "stty -a | tr ' ;' '\\n\\n' | grep -x -e icanon -e -icanon -e "
                                 "echo -e -echo | tr '\\n' ' '\n"
                              << "echo; echo [done]\nsleep 600\n";
        ASSERT_EQ(tmux("new-session -d -s t -x 80 -y 25 'sh " + script + "'"), "");
    }

    std::string screen() { return tmux("capture-pane -p -t t"); }

    std::string wait_for(const std::string& text, bool present = true) {
        std::string s;
        for (int i = 0; i < 200; ++i) {
            s = screen();
            if ((s.find(text) != std::string::npos) == present) return s;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        ADD_FAILURE() << (present ? "never showed: " : "never went away: ") << text << "\n" << s;
        return s;
    }

    void keys(const std::string& k) { tmux("send-keys -t t " + k); }

    std::string program, socket, conf, script;
};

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
