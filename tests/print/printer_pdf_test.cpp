// The printer device with a destination named *.pdf: pages, and the DOS
// prompt when the file cannot be written.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "common/temp_dir.h"
#include "pc/render/pdf_pages.h"
#include "pc/terminal/printer_device.h"
#include "print/pdf_words.h"

namespace {

using pc::term::PrinterDevice;
using print_test::Word;

struct Device {
    std::string answers;
    std::vector<std::vector<std::string>> prompts;
    std::function<void()> on_prompt;
    PrinterDevice printer;

    Device(std::string name, std::string dir)
        : printer(
              std::move(name), std::move(dir),
              [this](const std::vector<std::string>& lines) {
                  prompts.push_back(lines);
                  if (on_prompt) on_prompt();
                  const char a = answers.empty() ? 'I' : answers[0];
                  if (!answers.empty()) answers.erase(0, 1);
                  return a;
              },
              [] { throw std::runtime_error("aborted"); }) {}
    void print(std::string_view s) {
        for (unsigned char c : s) printer.put(c);
    }
};

TEST(PrinterPdf, ANameEndingInPdfGivesPagesOnTheChosenPaper) {
    for (const char* paper : {"letter", "a4"}) {
        SCOPED_TRACE(paper);
        setenv("ZENFOLD_PAPER", paper, 1);
        test_support::TempDir dir;
        Device d("Order.PDF", dir.path().string());
        d.print("\n\r\tZenfold\n\r\f\t\tsecond page\n\r");
        const std::string note = d.printer.finish();
        EXPECT_TRUE(d.prompts.empty());
        const std::string pdf = dir / "Order.PDF";
        EXPECT_NE(note.find("was printed as PDF pages to " + pdf), std::string::npos) << note;
        const auto p =
            std::string(paper) == "a4" ? pc::render::Paper::a4 : pc::render::Paper::letter;
        EXPECT_EQ(
            print_test::pdf_words(pdf, pc::render::grid_left(p), pc::render::grid_top(p)),
            (std::vector<Word>{{1, 1, 8, "Zenfold"}, {2, 0, 16, "second"}, {2, 0, 23, "page"}}));
        EXPECT_NE(print_test::run("pdfinfo '" + pdf + "'")
                      .find(p == pc::render::Paper::a4 ? "(A4)" : "(letter)"),
                  std::string::npos);
    }
    unsetenv("ZENFOLD_PAPER");
}

TEST(PrinterPdf, AFileThatCannotBeWrittenAsksAbortRetryIgnore) {
    struct Case {
        const char* answers;
        bool make_dir_on_prompt;
        bool printed;
    } cases[] = {{"I", false, false}, {"R", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answers);
        test_support::TempDir dir;
        const std::filesystem::path pdf = dir / "later" / "out.pdf";
        Device d(pdf.string(), "");
        d.answers = c.answers;
        if (c.make_dir_on_prompt)
            d.on_prompt = [&] { std::filesystem::create_directory(dir / "later"); };
        d.print("hello\r\n");
        ASSERT_EQ(d.prompts.size(), 1u);
        EXPECT_EQ(d.prompts[0][0], "Not ready error writing device PRN");
        EXPECT_EQ(d.prompts[0][1], pdf.string() + ": No such file or directory");
        EXPECT_EQ(d.prompts[0][2], "Abort, Retry, Ignore? ");
        d.printer.finish();
        EXPECT_EQ(std::filesystem::exists(pdf), c.printed);
        if (c.printed) {
            EXPECT_EQ(print_test::pdf_words(pdf, 18, 0), (std::vector<Word>{{1, 0, 0, "hello"}}));
        }
    }
}

bool pages_in(const std::string& pdf, int pages) {
    for (int i = 0; i < 500 && print_test::pdf_pages(pdf) != pages; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return print_test::pdf_pages(pdf) == pages;
}

// A page the writer cannot add (someone has put something else in the file)
// is asked about when the program prints next, waits for a key, or ends;
// Retry once the file can take it loses nothing, Ignore loses that page
// and says so.
TEST(PrinterPdf, AFailedPageIsAskedAboutAndToldAtTheEnd) {
    struct Case {
        const char* name;
        const char* after;                       // printed once the file has gone wrong
        enum { printing, waiting, ending } met;  // where the failure is met
        char answer;
        std::vector<std::string> words;
        bool lost;
    } cases[] = {
        {"retry while printing", "two\f", Case::printing, 'R', {"two", "three", "four"}, false},
        // The line whose printing met the failure goes too, as Ignore does.
        {"ignore while printing", "two\f", Case::printing, 'I', {"four"}, true},
        {"retry while waiting for a key", "two\f", Case::waiting, 'R', {"two"}, false},
        {"ignore while waiting for a key", "two\f", Case::waiting, 'I', {}, true},
        {"retry at the end", "two", Case::ending, 'R', {"two"}, false},
        // The writer may have met the failure before the end or at it.
        {"retry a finished page at the end", "two\f", Case::ending, 'R', {"two"}, false},
        {"abort at the end", "two", Case::ending, 'A', {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test_support::TempDir dir;
        const std::string pdf = dir / "out.pdf";
        Device d(pdf, "");
        d.answers = std::string(1, c.answer);
        d.on_prompt = [&] { test_support::write_file(pdf, ""); };
        d.print("one\f");
        ASSERT_TRUE(pages_in(pdf, 1));
        test_support::write_file(pdf, "notes\n");
        d.print(c.after);
        if (c.met != Case::ending) std::this_thread::sleep_for(std::chrono::milliseconds(300));
        if (c.met == Case::printing) d.print("three\r\nfour");
        if (c.met == Case::waiting) {
            d.printer.check();
            EXPECT_EQ(d.prompts.size(), 1u);
        }
        d.printer.end();
        const std::string note = d.printer.finish();
        ASSERT_EQ(d.prompts.size(), 1u);
        const std::vector<std::string>& shown = d.prompts[0];
        EXPECT_EQ(shown.front(), "Write fault error writing device PRN");
        EXPECT_EQ(shown.back(), "Abort, Retry, Ignore? ");
        std::string reason;
        for (std::size_t i = 1; i + 1 < shown.size(); ++i) {
            EXPECT_LE(shown[i].size(), 80u) << shown[i];
            reason += (i > 1 ? " " : "") + shown[i];
        }
        EXPECT_EQ(reason, pdf + ": not a PDF file; it is left as it is");
        std::vector<std::string> words;
        for (const Word& w : print_test::pdf_words(pdf, 18, 0)) words.push_back(w.text);
        EXPECT_EQ(words, c.words);
        EXPECT_EQ(d.printer.pages_lost(), c.lost);
        if (c.lost) {
            EXPECT_NE(note.find("was not all printed as PDF pages to " + pdf + ": " + reason +
                                "; 1 page was lost"),
                      std::string::npos)
                << note;
        } else {
            EXPECT_NE(note.find("was printed as PDF pages to " + pdf), std::string::npos) << note;
        }
    }
}

// What a printer command says is kept in a file under TMPDIR.
TEST(PrinterCommand, WhatItSaysIsKeptUnderTmpdir) {
    test_support::TempDir dir;
    const char* old = std::getenv("TMPDIR");
    const std::string kept = old ? old : "";
    setenv("TMPDIR", dir.path().c_str(), 1);
    Device d("|cat >/dev/null; readlink /proc/self/fd/1", "");
    d.print("x\r\n");
    const std::string note = d.printer.finish();
    if (old)
        setenv("TMPDIR", kept.c_str(), 1);
    else
        unsetenv("TMPDIR");
    EXPECT_NE(note.find("the printer command said:\n" + (dir / "zenfold-printer-").string()),
              std::string::npos)
        << note;
}

}  // namespace
