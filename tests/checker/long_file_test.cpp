// A file of 300000 lines: line numbers and balances past 16-bit range.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "common/run_program.h"
#include "common/temp_dir.h"
#include "expected_report.h"
#include "report.h"

namespace tolven_test {

using test_support::run_program;
using test_support::RunResult;
using test_support::TempDir;
using test_support::write_file;
namespace {

// Two generated files test the program at sizes that small inputs do not reach. The first has its
// errors at known lines, so its report is written out by hand. The second is too large for that,
// so its expected report comes from calling report_file in this process on a source that is read
// in order, and the program's output must match it in both modes.
TEST(TolvenLongFile, ShowsTrueLineNumbersAndCounts) {
    std::string text;
    for (int line = 1; line <= 300000; ++line) {
        if (line == 10 || line == 40000) {
            text += "s = \"open\n";
        } else if (line > 100000 && line <= 150000) {
            text += "(\n";
        } else if (line == 300000) {
            text += "/* open at the end";
        } else {
            text += "x\n";
        }
    }
    TempDir dir;
    write_file(dir / "long.c", text);
    const std::string messages =
        "Line 0010:  Missing double quote.  Diagnostics now inaccurate.\n"
        "Line 40000:  Missing double quote.  Diagnostics now inaccurate.\n";
    const std::string summary =
        "TOLVEN: 50000 too many ('s.\n"
        "TOLVEN: EOF with comment open.  Comment opened on line 300000.\n";
    for (const bool analyze : {false, true}) {
        const RunResult run = analyze ? run_program("tolven", {"/A", "long.c"}, dir.path())
                                      : run_program("tolven", {"long.c"}, dir.path());
        // The total of 50003 is 2 open quotes, 50000 parentheses and 1 open comment.
        EXPECT_EQ(run.output, std::string(kBanner) +
                                  expected_report("long.c", analyze, messages, summary, 50003));
        EXPECT_EQ(run.exit_status, 1);
    }
}

// A file large enough to be checked in chunks on several threads reports
// exactly what the scan in order reports, through the program too.
TEST(TolvenLongFile, InChunksAsInOrder) {
    std::string text;
    // Here `line` counts turns of the loop, not lines of the file, since case 0 adds two lines.
    // The text must stay well over 8 MB, or the program would not check it in chunks.
    for (int line = 1; text.size() < (std::size_t{10} << 20); ++line) {
        switch (line % 11) {
            case 0:
                text += "/* a comment\n   that goes on ( */\n";
                break;
            case 3:
                text += line % 7 == 0 ? "s = \"open\n" : "s = \"*/ closed\";\n";
                break;
            case 5:
                text += "for (i = 0; i < n; ++i) { a[i] = f(b[i]); }\n";
                break;
            case 8:
                text += line % 13 == 0 ? "x = (1;\n" : "c = '\\'';\n";
                break;
            default:
                text += "    y = g(y, z);\n";
                break;
        }
    }
    text += "/* open at the end";
    TempDir dir;
    write_file(dir / "big.c", text);
    for (const bool analyze : {false, true}) {
        // A source that can only be read in order.
        struct InOrder : tolven::Source {
            explicit InOrder(const std::string& t) : text(t) {}
            std::size_t read(std::uint8_t* into, std::size_t room) override {
                // At the end of the text this gives 0, which tells the reader that nothing is
                // left.
                const std::size_t n = std::min(room, text.size() - at);
                std::memcpy(into, text.data() + at, n);
                at += n;
                return n;
            }
            bool failed() const override { return false; }
            // Refers to the test's own string, which outlives the source. A new source is built
            // for each mode, so `at` starts from 0 again.
            const std::string& text;
            std::size_t at = 0;
        } in_order(text);
        tolven::Sink expected;
        const tolven::FileResult result =
            tolven::report_file(in_order, "BIG.C", {analyze, false}, expected);
        // Keeps the comparison from passing on a nearly empty report. Turn 14 and every 77th after
        // it leave a quote open, which gives far more than 100 errors.
        EXPECT_GT(result.errors, 100);

        const RunResult run = analyze ? run_program("tolven", {"/A", "big.c"}, dir.path())
                                      : run_program("tolven", {"big.c"}, dir.path());
        EXPECT_EQ(run.output, std::string(kBanner) + expected.text());
        EXPECT_EQ(run.exit_status, 1);
    }
}

}  // namespace
}  // namespace tolven_test
