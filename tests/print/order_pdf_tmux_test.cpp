// zfkorder in a real terminal multiplexer printing to a PDF: the page is
// there whether the program ends by its last key or by Ctrl-C, and a file
// that cannot take it is reported while the program runs and at its end.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "common/run_program.h"
#include "common/tmux_session.h"
#include "pc/render/pdf_pages.h"
#include "pc/render/pdf_writer_client.h"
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
    // The program's process id is written to `pid_file`. Without `to_end`,
    // up to the key that prints the page.
    void order(test_support::TmuxSession& tmux, const std::string& pdf, const std::string& pid_file,
               bool to_end = true) {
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
        if (to_end) tmux.wait_for("process it quickly");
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

std::vector<std::string> page_words(const std::string& pdf) {
    std::vector<std::string> out;
    for (const Word& w : print_test::pdf_words(pdf, 0, 0)) out.push_back(w.text);
    return out;
}

TEST_F(OrderPdf, WhatCannotTakeThePageIsAskedAboutWithTheWholeReasonAndToldAtTheEnd) {
    struct Case {
        const char* name;
        void (*setup)(const std::string& pdf, const std::string& elsewhere);
        const char* reason;  // empty: printed without a word
    } cases[] = {
        {"a symbolic link to a PDF of three pages",
         [](const std::string& pdf, const std::string& elsewhere) {
             pc::render::PdfWriterClient p(elsewhere, pc::render::Paper::a4);
             std::string why;
             if (!p.open(&why) || !p.write("one\ftwo\fthree", 13, &why) || !p.end(&why))
                 ADD_FAILURE() << why;
             ASSERT_EQ(symlink(elsewhere.c_str(), pdf.c_str()), 0);
         },
         ""},
        {"an encrypted PDF",
         [](const std::string& pdf, const std::string& elsewhere) {
             pc::render::PdfWriterClient p(elsewhere, pc::render::Paper::a4);
             std::string why;
             if (!p.open(&why) || !p.write("one", 3, &why) || !p.end(&why)) ADD_FAILURE() << why;
             print_test::run("qpdf --encrypt '' owner 256 -- '" + elsewhere + "' '" + pdf + "'");
         },
         ": an encrypted PDF file, to which no pages are added; it is left as it is"},
        {"a FIFO",
         [](const std::string& pdf, const std::string&) {
             ASSERT_EQ(mkfifo(pdf.c_str(), 0600), 0);
         },
         ": a FIFO, not a regular file; PDF pages are written only to a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test_support::TmuxSession tmux("/tmp/zf-print");
        const std::string pdf = tmux.file(".pdf"), elsewhere = tmux.file("-elsewhere.pdf");
        c.setup(pdf, elsewhere);
        const std::string before = print_test::run("cat '" + elsewhere + "' 2>/dev/null");
        order(tmux, pdf, tmux.file(".pid"), false);
        const std::string reason = pdf + c.reason;
        if (*c.reason) {
            // The whole reason, over as many rows as it takes.
            const std::string s = tmux.wait_for("Abort, Retry, Ignore?");
            std::string shown;
            for (std::size_t at = 0, nl; (nl = s.find('\n', at)) != std::string::npos;
                 at = nl + 1) {
                std::string row = s.substr(at, nl - at);
                while (!row.empty() && row.back() == ' ') row.pop_back();
                shown += (shown.empty() || shown.back() == '\n' ? "" : " ") + row;
            }
            EXPECT_NE(shown.find(reason), std::string::npos) << s;
            tmux.keys("i");
        }
        tmux.wait_for("process it quickly");
        tmux.keys("Enter");
        const std::string s = tmux.wait_for("[done]");
        if (*c.reason) {
            EXPECT_NE(s.find("[exit 1]"), std::string::npos) << s;
            EXPECT_NE(s.find("could not be printed and were discarded (" + reason + ")"),
                      std::string::npos)
                << s;
            EXPECT_EQ(print_test::run("cat '" + elsewhere + "' 2>/dev/null"), before);
        } else {
            EXPECT_NE(s.find("[exit 0]"), std::string::npos) << s;
            EXPECT_NE(s.find("was printed as PDF pages to " + pdf), std::string::npos) << s;
            EXPECT_EQ(print_test::run("qpdf --check '" + elsewhere + "' >/dev/null 2>&1; echo $?"),
                      "0\n");
            const auto words = page_words(elsewhere);
            ASSERT_GE(words.size(), 5u);
            EXPECT_EQ(std::vector<std::string>(words.begin(), words.begin() + 4),
                      (std::vector<std::string>{"one", "two", "three", "Zenfold"}));
        }
    }
}

}  // namespace
