// However the printing program ends, the PDF holds every page, and a page
// is in the file as soon as its form feed has been printed. The pages are
// the writer program's: the program that prints keeps none of them.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "common/temp_dir.h"
#include "pc/render/pdf_pages.h"
#include "pc/render/pdf_writer_client.h"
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
        // The signals the test sends act as they would on any program,
        // whatever the test's own parent ignores.
        for (int sig : {SIGINT, SIGTERM, SIGHUP}) signal(sig, SIG_DFL);
        dup2(out[1], 1), dup2(in[0], 0);
        close(out[0]), close(out[1]), close(in[0]), close(in[1]);
        execl(PRINT_HELPER, PRINT_HELPER, pdf.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]), close(in[0]);
    return {pid, out[0], in[1]};
}

// The helper's "ready", within ten seconds.
bool ready(const Helper& h) {
    pollfd p{h.out, POLLIN, 0};
    char buf[6] = {};
    return poll(&p, 1, 10'000) == 1 && read(h.out, buf, 6) == 6;
}

// The writer program ends on its own once the helper has gone; it has
// finished when the file holds `pages` pages that check out.
bool finished(const std::string& pdf, int pages) {
    for (int i = 0; i < 500; ++i) {
        int check = -1;
        print_test::run("qpdf --check '" + pdf + "' >/dev/null 2>&1", &check);
        if (check == 0 && print_test::pdf_pages(pdf) == pages) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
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
        ASSERT_TRUE(ready(h));
        EXPECT_TRUE(wait_for_first_page(pdf)) << "the first page is not in the file yet";
        if (sig)
            kill(h.pid, sig);
        else
            EXPECT_EQ(write(h.in, "\n", 1), 1);
        int st = 0;
        waitpid(h.pid, &st, 0);
        close(h.out), close(h.in);
        if (sig)
            EXPECT_TRUE(WIFSIGNALED(st) && WTERMSIG(st) == sig);
        else
            EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0);
        EXPECT_TRUE(finished(pdf, 2));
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
        ASSERT_TRUE(ready(h));
        // This run's first page is in the file.
        for (int i = 0; i < 500 && print_test::pdf_pages(pdf) < 2 * runs + 1; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (sig)
            kill(h.pid, sig);
        else
            EXPECT_EQ(write(h.in, "\n", 1), 1);
        waitpid(h.pid, nullptr, 0);
        close(h.out), close(h.in);
        ++runs;
        EXPECT_TRUE(finished(pdf, 2 * runs));
    }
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

// The writer program itself ends on a termination or hang-up sent to it,
// and a closed pipe ends it too: none is left behind waiting.
TEST(PdfPrinterEnd, TheWriterEndsOnTerminationHangUpAndTheEndOfItsInput) {
    const std::string program = pc::render::pdf_writer_program();
    ASSERT_FALSE(program.empty());
    for (int sig : {SIGTERM, SIGHUP, 0}) {
        SCOPED_TRACE(sig);
        test_support::TempDir dir;
        const std::string pdf = dir / "out.pdf";
        int in[2], out[2];
        ASSERT_EQ(pipe(in), 0);
        ASSERT_EQ(pipe(out), 0);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_adddup2(&files, in[0], 0);
        posix_spawn_file_actions_adddup2(&files, out[1], 1);
        posix_spawn_file_actions_addclose(&files, in[1]);
        posix_spawn_file_actions_addclose(&files, out[0]);
        char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(pdf.c_str()),
                        nullptr};
        // The signals it is sent at their defaults, whatever the suite was
        // started with (nohup ignores SIGHUP).
        posix_spawnattr_t attr;
        posix_spawnattr_init(&attr);
        sigset_t defaults;
        sigemptyset(&defaults);
        sigaddset(&defaults, SIGTERM);
        sigaddset(&defaults, SIGHUP);
        posix_spawnattr_setsigdefault(&attr, &defaults);
        sigset_t none;
        sigemptyset(&none);
        posix_spawnattr_setsigmask(&attr, &none);
        posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
        pid_t pid = -1;
        ASSERT_EQ(posix_spawn(&pid, program.c_str(), &files, &attr, argv, environ), 0);
        posix_spawn_file_actions_destroy(&files);
        posix_spawnattr_destroy(&attr);
        close(in[0]), close(out[1]);
        pollfd p{out[0], POLLIN, 0};
        char said[6] = {};
        ASSERT_EQ(poll(&p, 1, 10'000), 1);
        ASSERT_EQ(read(out[0], said, 6), 6);
        EXPECT_EQ(std::string(said, 6), "ready\n");
        if (sig) kill(pid, sig);
        close(in[1]);
        int st = 0;
        for (int i = 0; i < 500 && waitpid(pid, &st, WNOHANG) == 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (waitpid(pid, nullptr, WNOHANG) == 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            ADD_FAILURE() << "still running five seconds later";
        } else if (sig) {
            EXPECT_TRUE(WIFSIGNALED(st) && WTERMSIG(st) == sig);
        } else {
            EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0) << st;
        }
        close(out[0]);
    }
}

TEST(PdfPrinterEnd, AFileThatIsNotAPdfIsLeftAsItIs) {
    for (const char* held : {"a letter, not pages\n", "%PDF-1.4 and then nothing a PDF holds"}) {
        SCOPED_TRACE(held);
        test_support::TempDir dir;
        const std::string pdf = dir / "out.pdf";
        test_support::write_file(pdf, held);
        pc::render::PdfWriterClient printer(pdf, pc::render::Paper::letter);
        std::string why;
        EXPECT_FALSE(printer.open(&why));
        EXPECT_NE(why.find(pdf + ": not a PDF file"), std::string::npos) << why;
        EXPECT_NE(why.find("; it is left as it is"), std::string::npos) << why;
        EXPECT_TRUE(printer.loss().empty());
        EXPECT_EQ(print_test::run("cat '" + pdf + "'"), held);
    }
}

TEST(PdfPrinterEnd, AFileThatCannotBeWrittenIsRefusedWithTheReason) {
    test_support::TempDir dir;
    pc::render::PdfWriterClient printer((dir / "no-such-dir" / "out.pdf").string(),
                                        pc::render::Paper::letter);
    std::string why;
    EXPECT_FALSE(printer.open(&why));
    EXPECT_NE(why.find("out.pdf: No such file or directory"), std::string::npos) << why;
}

// A write that fails keeps the pages in the writer: a retry once the file
// can take them again writes them all; giving up loses only the failed ones.
TEST(PdfPrinterEnd, AFailedWriteIsRetriedOrGivenUpWithNothingElseLost) {
    for (bool retry : {true, false}) {
        SCOPED_TRACE(retry ? "retry" : "give up");
        test_support::TempDir dir;
        const std::string pdf = dir / "out.pdf";
        pc::render::PdfWriterClient printer(pdf, pc::render::Paper::a4);
        std::string why;
        ASSERT_TRUE(printer.open(&why)) << why;
        ASSERT_TRUE(printer.write("first\f", 6, &why)) << why;
        ASSERT_TRUE(finished(pdf, 1));
        // Someone puts something else there: the next page is refused.
        test_support::write_file(pdf, "notes\n");
        ASSERT_TRUE(printer.write("second\f", 7, &why)) << why;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        EXPECT_FALSE(printer.write("third", 5, &why));
        EXPECT_NE(why.find(pdf + ": not a PDF file; it is left as it is"), std::string::npos)
            << why;
        EXPECT_TRUE(printer.failed());
        EXPECT_EQ(print_test::run("cat '" + pdf + "'"), "notes\n");
        test_support::write_file(pdf, "");
        if (retry) {
            EXPECT_TRUE(printer.retry(&why)) << why;
        } else {
            printer.give_up();
        }
        ASSERT_TRUE(printer.write("third", 5, &why)) << why;
        ASSERT_TRUE(printer.end(&why)) << why;
        EXPECT_FALSE(printer.is_open());
        const double left = pc::render::grid_left(pc::render::Paper::a4);
        const double top = pc::render::grid_top(pc::render::Paper::a4);
        if (retry) {
            EXPECT_EQ(print_test::pdf_words(pdf, left, top),
                      (std::vector<Word>{{1, 0, 0, "second"}, {2, 0, 0, "third"}}));
            EXPECT_TRUE(printer.loss().empty()) << printer.loss();
        } else {
            EXPECT_EQ(print_test::pdf_words(pdf, left, top),
                      (std::vector<Word>{{1, 0, 0, "third"}}));
            EXPECT_EQ(printer.lost_pages(), 1);
            EXPECT_NE(printer.loss().find("not a PDF file"), std::string::npos) << printer.loss();
        }
    }
}

// A writer that cannot be started, or dies, is reported with how it ended;
// pages are counted lost only when it held some.
TEST(PdfPrinterEnd, AWriterThatIsMissingOrDiesIsReported) {
    struct Case {
        const char* name;
        const char* script;  // empty: no such program
        bool opens;
        const char* reason;
        bool lost;
    } cases[] = {
        {"no writer", "", false, "cannot start the PDF writer", false},
        {"dies at once", "kill -SEGV $$", false,
         "the PDF writer was ended by signal 11 (Segmentation fault)", false},
        {"dies holding a page", "echo ready; head -c 1 >/dev/null; kill -KILL $$", true,
         "the PDF writer was ended by signal 9 (Killed)", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test_support::TempDir dir;
        const std::string writer = dir / "writer";
        if (*c.script) {
            test_support::write_file(writer, std::string("#!/bin/sh\n") + c.script + "\n");
            chmod(writer.c_str(), 0755);
        }
        setenv("ZENFOLD_PDF_WRITER", writer.c_str(), 1);
        pc::render::PdfWriterClient printer(dir / "out.pdf", pc::render::Paper::letter);
        std::string why;
        const bool opened = printer.open(&why);
        EXPECT_EQ(opened, c.opens) << why;
        if (opened) {
            printer.write("one\f", 4, &why);
            EXPECT_FALSE(printer.end(&why));
        }
        unsetenv("ZENFOLD_PDF_WRITER");
        EXPECT_NE(why.find(c.reason), std::string::npos) << why;
        EXPECT_EQ(printer.loss().empty(), !c.lost) << printer.loss();
        EXPECT_FALSE(printer.is_open());
    }
}

}  // namespace
