// zfkorder in a real terminal multiplexer printing to a PDF: the page is
// there whether the program ends by its last key or by Ctrl-C.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "common/run_program.h"
#include "pc/render/pdf_pages.h"
#include "print/pdf_words.h"

namespace {

using print_test::Word;

class OrderPdf : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::system("tmux -V >/dev/null 2>&1") != 0) GTEST_SKIP() << "tmux is not installed";
        program = test_support::bin_path("zfkorder");
        ASSERT_EQ(access(program.c_str(), X_OK), 0) << "no " << program;
        base = "/tmp/zf-print-" + std::to_string(getpid());
        conf = base + ".conf", script = base + ".sh", pdf = base + ".pdf";
        std::ofstream(conf) << "set -g default-terminal screen-256color\n"
                            << "set -g escape-time 0\nset -g status off\n";
    }
    void TearDown() override {
        if (base.empty()) return;
        if (!socket.empty()) tmux("kill-server");
        for (const std::string* f : {&socket, &conf, &script, &pdf}) std::remove(f->c_str());
    }

    std::string tmux(const std::string& args) {
        return print_test::run("tmux -u -S " + socket + " -f " + conf + " " + args + " 2>&1");
    }
    std::string wait_for(const std::string& text) {
        std::string s;
        for (int i = 0; i < 200; ++i) {
            s = tmux("capture-pane -p -J -t t");
            if (s.find(text) != std::string::npos) return s;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        ADD_FAILURE() << "never showed: " << text << "\n" << s;
        return s;
    }
    void at(const std::string& text, const std::string& keys) {
        wait_for(text);
        tmux("send-keys -t t " + keys);
    }

    // Runs an order up to the farewell, the page printed.
    void order() {
        // The shell outlives a Ctrl-C, as an interactive one would.
        std::ofstream(script)
            << "trap true INT\nenv LC_ALL=C.UTF-8 ZENFOLD_PAPER=a4 ZENFOLD_PRINTER=" << pdf << " "
            << program << "\necho \"[exit $?]\"\necho [done]\n"
            << "sleep 600\n";
        // A server of its own for each run: a killed server may still hold
        // its socket while the next one starts.
        socket = base + "-" + std::to_string(runs++);
        ASSERT_EQ(tmux("new-session -d -s t -x 80 -y 25 'sh " + script + "'"), "");
        at("-- Hit a Key --", "Enter");
        at("ESC when Done", "'Nell Farrow' Enter Analyst Enter 'Farrow Tool Works' Enter");
        at("Farrow Tool Works", "'12 Kiln Row' Enter Marlow Enter NY Enter 10001 Enter");
        at("10001", "'(212) 555-0199' Escape");
        at("Compilers", "Enter");
        at("Drive", "Enter");
        at("short survey? Yes", "n");
        at("Is this correct? Yes", "Enter");
        at("register as a ZFK user? Yes", "y");
        at("3) Shareware:", "2 Enter");
        at("line up the top of form.", "Enter");
        wait_for("process it quickly");
    }

    std::string program, base, socket, conf, script, pdf;
    int runs = 0;
};

TEST_F(OrderPdf, ThePrintedPageIsInThePdfHoweverTheProgramEnds) {
    struct Case {
        const char* keys;
        const char* exit;
    } cases[] = {{"Enter", "[exit 0]"}, {"C-c", "[exit 130]"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        order();
        tmux("send-keys -t t " + std::string(c.keys));
        const std::string s = wait_for("[done]");
        EXPECT_NE(s.find(c.exit), std::string::npos) << s;
        if (std::string(c.keys) == "Enter") {
            EXPECT_NE(s.find("was printed as PDF pages to " + pdf), std::string::npos) << s;
        }
        int check = -1;
        for (int i = 0; i < 100 && check != 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            print_test::run("qpdf --check '" + pdf + "' >/dev/null 2>&1", &check);
        }
        EXPECT_EQ(check, 0);
        EXPECT_EQ(print_test::pdf_pages(pdf), 1);
        const auto paper = pc::render::Paper::a4;
        const auto words =
            print_test::pdf_words(pdf, pc::render::grid_left(paper), pc::render::grid_top(paper));
        ASSERT_GE(words.size(), 4u);
        EXPECT_EQ(words[0], (Word{1, 2, 34, "Zenfold"}));
        EXPECT_EQ(words[2], (Word{1, 3, 35, "Order"}));
        tmux("kill-server");
        std::remove(socket.c_str());
        std::remove(pdf.c_str());
    }
}

}  // namespace
