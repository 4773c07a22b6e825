// zfkorder in a real terminal multiplexer, through a whole order, with the
// printer a temporary file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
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

std::string read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every line but the date line, which holds today.
std::string without_date(const std::string& page) {
    const std::string date_start = "\n\r\t\t\t\t\t\t\t\t";
    const std::size_t at = page.find(date_start);
    if (at == std::string::npos) return page;
    const std::size_t end = page.find('\n', at + 1);
    return page.substr(0, at) + page.substr(end);
}

class OrderTmux : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::system("tmux -V >/dev/null 2>&1") != 0) GTEST_SKIP() << "tmux is not installed";
        program = test_support::bin_path("zfkorder");
        ASSERT_EQ(access(program.c_str(), X_OK), 0) << "no " << program;
        // A socket of our own, not in tmux's shared folder, so that it goes
        // with the test.
        const std::string name = "/tmp/zf-order-" + std::to_string(getpid());
        socket = name + ".sock";
        conf = name + ".conf";
        script = name + ".sh";
        printout = name + ".prn";
        const bool has_tmux_terminfo = std::system("infocmp tmux-256color >/dev/null 2>&1") == 0;
        std::ofstream(conf) << "set -g default-terminal "
                            << (has_tmux_terminfo ? "tmux-256color" : "screen-256color") << "\n"
                            << "set -g escape-time 0\nset -g status off\n";
    }
    void TearDown() override {
        if (socket.empty()) return;
        tmux("kill-server");
        for (const std::string* f : {&socket, &conf, &script, &printout}) std::remove(f->c_str());
    }

    std::string tmux(const std::string& args) {
        return run("tmux -u -S " + socket + " -f " + conf + " " + args + " 2>&1");
    }

    void start() {
        std::ofstream(script) << "env LC_ALL=C.UTF-8 ZENFOLD_PRINTER=" << printout << " " << program
                              << "\necho \"[exit $?]\"\necho [done]\nsleep 600\n";
        ASSERT_EQ(tmux("new-session -d -s t -x 80 -y 25 'sh " + script + "'"), "");
    }

    std::string screen() { return tmux("capture-pane -p -t t"); }

    std::string wait_for(const std::string& text) {
        std::string s;
        for (int i = 0; i < 200; ++i) {
            s = screen();
            if (s.find(text) != std::string::npos) return s;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        ADD_FAILURE() << "never showed: " << text << "\n" << s;
        return s;
    }

    // Sends the keys once `text` shows.
    void at(const std::string& text, const std::string& keys) {
        wait_for(text);
        tmux("send-keys -t t " + keys);
    }

    std::string program, socket, conf, script, printout;
};

TEST_F(OrderTmux, WholeOrderPrintsTheOrderForm) {
    start();
    at("-- Hit a Key --", "Enter");
    at("ESC when Done", "'Nell Farrow' Enter Analyst Enter 'Farrow Tool Works' Enter");
    at("Farrow Tool Works", "'12 Kiln Row' Enter Marlow Enter NY Enter 10001 Enter");
    at("10001", "'(212) 555-0199' Escape");
    std::string s = wait_for("Compilers");
    EXPECT_EQ(s.find("ESC when Done"), std::string::npos) << "the address window is gone\n" << s;
    EXPECT_NE(s.find("│ Quick C 1.x │"), std::string::npos) << s;
    tmux("send-keys -t t Up Enter");
    at("Drive", "Down Enter");
    at("short survey? Yes", "n");
    at("Is this correct? Yes", "Enter");
    at("register as a ZFK user? Yes", "y");
    at("3) Shareware:", "3 Enter");
    s = wait_for("line up the top of form.");
    EXPECT_NE(s.find("-- Hit a Key --"), std::string::npos) << s;
    // Nothing reaches the printer before the prompt is answered.
    EXPECT_EQ(read(printout), "");
    tmux("send-keys -t t Enter");
    at("process it quickly", "Enter");
    s = wait_for("[done]");
    EXPECT_NE(s.find("[exit 0]"), std::string::npos) << s;
    EXPECT_NE(s.find("was appended to " + printout), std::string::npos) << s;
    EXPECT_EQ(s.find("Zenfold v3.0"), std::string::npos) << "the user's screen is back\n" << s;

    const std::string page = read(printout);
    EXPECT_EQ(without_date(page), without_date(read(std::string(ZENFOLD_SOURCE_DIR) +
                                                    "/tests/order/fixtures/order_tmux.prn")));
    EXPECT_EQ(std::count(page.begin(), page.end(), '\n'), 60);
}

}  // namespace
