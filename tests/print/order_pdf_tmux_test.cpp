// zfkorder in a real terminal multiplexer printing to a PDF: the page is
// there whether the program ends by its last key or by Ctrl-C.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "common/run_program.h"
#include "common/tmux_session.h"
#include "pc/render/pdf_pages.h"
#include "print/pdf_words.h"

namespace {

using print_test::Word;

class OrderPdf : public ::testing::Test {
protected:
    void SetUp() override {
        ZF_SKIP_WITHOUT_TMUX();
        program = test_support::bin_path("zfkorder");
        ASSERT_EQ(access(program.c_str(), X_OK), 0) << "no " << program;
    }

    // Runs an order up to the farewell, the page printed to `pdf`.
    // The program's process id is written to `pid_file`.
    void order(test_support::TmuxSession& tmux, const std::string& pdf,
               const std::string& pid_file) {
        // The PDF's path may take more than a row.
        tmux.join_wrapped_lines();
        // The shell outlives a Ctrl-C, as an interactive one would.
        ASSERT_EQ(tmux.start("trap true INT\nsh -c 'echo $$ >" + pid_file +
                             "; exec env LC_ALL=C.UTF-8 ZENFOLD_PAPER=a4 ZENFOLD_PRINTER=" + pdf +
                             " " + program + "'\necho \"[exit $?]\"\necho [done]\nsleep 600\n"),
                  "");
        tmux.at("-- Hit a Key --", "Enter");
        tmux.at("ESC when Done", "'Nell Farrow' Enter Analyst Enter 'Farrow Tool Works' Enter");
        tmux.at("Farrow Tool Works", "'12 Kiln Row' Enter Marlow Enter NY Enter 10001 Enter");
        tmux.at("10001", "'(212) 555-0199' Escape");
        tmux.at("Compilers", "Enter");
        tmux.at("Drive", "Enter");
        tmux.at("short survey? Yes", "n");
        tmux.at("Is this correct? Yes", "Enter");
        tmux.at("register as a ZFK user? Yes", "y");
        tmux.at("3) Shareware:", "2 Enter");
        tmux.at("line up the top of form.", "Enter");
        tmux.wait_for("process it quickly");
    }

    std::string program;
};

TEST_F(OrderPdf, ThePrintedPageIsInThePdfHoweverTheProgramEnds) {
    // Its last key, Ctrl-C, or the terminal closed under it right after
    // the page went to the printer.
    struct Case {
        const char* keys;
        const char* exit;
    } cases[] = {{"Enter", "[exit 0]"}, {"C-c", "[exit 130]"}, {nullptr, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys ? c.keys : "terminal closed");
        // A server of its own for each run, gone at the end of the run.
        test_support::TmuxSession tmux("/tmp/zf-print");
        const std::string pdf = tmux.file(".pdf"), pid_file = tmux.file(".pid");
        order(tmux, pdf, pid_file);
        if (c.keys) {
            tmux.keys(c.keys);
            const std::string s = tmux.wait_for("[done]");
            EXPECT_NE(s.find(c.exit), std::string::npos) << s;
            if (std::string(c.keys) == "Enter") {
                EXPECT_NE(s.find("was printed as PDF pages to " + pdf), std::string::npos) << s;
            }
        } else {
            const pid_t pid = std::stoi(print_test::run("cat " + pid_file));
            tmux.tmux("kill-server");
            bool gone = false;
            for (int i = 0; i < 100 && !gone; ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
                // Gone, or a zombie nobody reaps now that its shell is gone too.
                const std::string stat =
                    print_test::run("cat /proc/" + std::to_string(pid) + "/stat 2>/dev/null");
                gone = stat.empty() || stat.find(") Z ") != std::string::npos;
            }
            EXPECT_TRUE(gone) << "still running a second after its terminal closed";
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
    }
}

}  // namespace
