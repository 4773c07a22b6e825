// A file of 300000 lines: line numbers and balances past 16-bit range.
#include <gtest/gtest.h>

#include <string>

#include "common/run_program.h"
#include "common/temp_dir.h"
#include "expected_report.h"

namespace tolven_test {

using test_support::run_program;
using test_support::RunResult;
using test_support::TempDir;
using test_support::write_file;
namespace {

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
        EXPECT_EQ(run.output, std::string(kBanner) +
                                  expected_report("long.c", analyze, messages, summary, 50003));
        EXPECT_EQ(run.exit_status, 1);
    }
}

}  // namespace
}  // namespace tolven_test
