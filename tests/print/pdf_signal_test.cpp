// However the printing program ends, the PDF holds every page, and a page
// is in the file as soon as its form feed has been printed.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "common/temp_dir.h"
#include "pc/render/pdf_pages.h"
#include "pc/render/pdf_printer.h"
#include "print/pdf_words.h"

namespace {

using print_test::Word;

struct Helper {
    pid_t pid;
    int out, in;
};

Helper start(const std::string& pdf) {
    int out[2], in[2];
    if (pipe(out) != 0 || pipe(in) != 0) throw std::runtime_error("pipe");
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], 1), dup2(in[0], 0);
        close(out[0]), close(out[1]), close(in[0]), close(in[1]);
        execl(PRINT_HELPER, PRINT_HELPER, pdf.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]), close(in[0]);
    return {pid, out[0], in[1]};
}

// Everything the helper and its writer say, until both have closed it.
std::string drain(int fd) {
    std::string s;
    char buf[256];
    for (ssize_t n; (n = read(fd, buf, sizeof buf)) > 0;) s.append(buf, n);
    return s;
}

bool wait_for_first_page(const std::string& pdf) {
    const double left = pc::render::grid_left(pc::render::Paper::letter);
    for (int i = 0; i < 500; ++i) {
        const auto words = print_test::pdf_words(pdf, left, 0);
        if (words.size() >= 2 && words[1] == (Word{1, 0, 5, "one"})) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

TEST(PdfPrinterEnd, EveryWayOfEndingLeavesAValidPdfWithBothPages) {
    // 0: the program ends normally.
    for (int sig : {0, SIGTERM, SIGINT, SIGHUP, SIGKILL}) {
        SCOPED_TRACE(sig);
        test_support::TempDir dir;
        const std::string pdf = dir / "out.pdf";
        const Helper h = start(pdf);
        char ready[6] = {};
        ASSERT_EQ(read(h.out, ready, 6), 6);
        EXPECT_TRUE(wait_for_first_page(pdf)) << "the first page is not in the file yet";
        if (sig)
            kill(h.pid, sig);
        else
            EXPECT_EQ(write(h.in, "\n", 1), 1);
        drain(h.out);
        int st = 0;
        waitpid(h.pid, &st, 0);
        close(h.out), close(h.in);
        if (sig)
            EXPECT_TRUE(WIFSIGNALED(st) && WTERMSIG(st) == sig);
        else
            EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0);
        int check = -1;
        print_test::run("qpdf --check '" + pdf + "' 2>&1", &check);
        EXPECT_EQ(check, 0);
        EXPECT_EQ(print_test::pdf_pages(pdf), 2);
        const double left = pc::render::grid_left(pc::render::Paper::letter);
        EXPECT_EQ(print_test::pdf_words(pdf, left, 0),
                  (std::vector<Word>{
                      {1, 0, 0, "page"}, {1, 0, 5, "one"}, {2, 0, 0, "page"}, {2, 0, 5, "two"}}));
    }
}

// Runs printing to the same file: each adds its two pages after those
// already there, a run that is killed too.
TEST(PdfPrinterEnd, EachRunAddsItsPagesAfterThoseInTheFile) {
    test_support::TempDir dir;
    const std::string pdf = dir / "out.pdf";
    int runs = 0;
    for (int sig : {0, SIGKILL, 0}) {
        SCOPED_TRACE(runs);
        const Helper h = start(pdf);
        char ready[6] = {};
        ASSERT_EQ(read(h.out, ready, 6), 6);
        // This run's first page is in the file.
        for (int i = 0; i < 500 && print_test::pdf_pages(pdf) < 2 * runs + 1; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (sig)
            kill(h.pid, sig);
        else
            EXPECT_EQ(write(h.in, "\n", 1), 1);
        drain(h.out);
        waitpid(h.pid, nullptr, 0);
        close(h.out), close(h.in);
        ++runs;
        EXPECT_EQ(print_test::pdf_pages(pdf), 2 * runs);
    }
    int check = -1;
    print_test::run("qpdf --check '" + pdf + "' 2>&1", &check);
    EXPECT_EQ(check, 0);
    std::vector<Word> want;
    for (int page = 1; page <= 6; page += 2)
        for (const Word& w : std::vector<Word>{{page, 0, 0, "page"},
                                               {page, 0, 5, "one"},
                                               {page + 1, 0, 0, "page"},
                                               {page + 1, 0, 5, "two"}})
            want.push_back(w);
    EXPECT_EQ(print_test::pdf_words(pdf, pc::render::grid_left(pc::render::Paper::letter), 0),
              want);
}

// A file that holds something else than a PDF is not printed over.
TEST(PdfPrinterEnd, AFileThatIsNotAPdfIsLeftAsItIs) {
    for (const char* held : {"a letter, not pages\n", "%PDF-1.4 and then nothing a PDF holds"}) {
        SCOPED_TRACE(held);
        test_support::TempDir dir;
        const std::string pdf = dir / "out.pdf";
        std::FILE* f = std::fopen(pdf.c_str(), "w");
        std::fputs(held, f);
        std::fclose(f);
        pc::render::PdfPrinter printer(pdf, pc::render::Paper::letter);
        std::string why;
        EXPECT_FALSE(printer.write("x\f", 2, &why));
        EXPECT_NE(why.find(pdf + ": not a PDF file"), std::string::npos) << why;
        EXPECT_NE(why.find("; it is left as it is"), std::string::npos) << why;
        EXPECT_TRUE(printer.close(&why));
        EXPECT_EQ(print_test::run("cat '" + pdf + "'"), held);
    }
}

TEST(PdfPrinterEnd, AFileThatCannotBeWrittenIsRefusedWithTheReason) {
    test_support::TempDir dir;
    pc::render::PdfPrinter printer((dir / "no-such-dir" / "out.pdf").string(),
                                   pc::render::Paper::letter);
    std::string why;
    EXPECT_FALSE(printer.write("x", 1, &why));
    EXPECT_NE(why.find("out.pdf: No such file or directory"), std::string::npos) << why;
}

TEST(PdfPrinterEnd, ARetryStartsAgainWithEverythingSentBefore) {
    test_support::TempDir dir;
    const std::string pdf = dir / "out.pdf";
    pc::render::PdfPrinter printer(pdf, pc::render::Paper::a4);
    std::string why;
    ASSERT_TRUE(printer.write("first\f", 6, &why)) << why;
    ASSERT_TRUE(printer.close(&why)) << why;
    ASSERT_TRUE(printer.write("second", 6, &why)) << why;
    ASSERT_TRUE(printer.close(&why)) << why;
    const double left = pc::render::grid_left(pc::render::Paper::a4);
    const double top = pc::render::grid_top(pc::render::Paper::a4);
    EXPECT_EQ(print_test::pdf_words(pdf, left, top),
              (std::vector<Word>{{1, 0, 0, "first"}, {2, 0, 0, "second"}}));
}

}  // namespace
