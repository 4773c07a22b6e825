// The printer device with a destination named *.pdf: pages, and the DOS
// prompt when the file cannot be written.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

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

}  // namespace
