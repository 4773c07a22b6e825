// Each small file of report_cases.h through the program, compared byte for
// byte with its whole report and exit status.
#include "report_cases.h"

#include <gtest/gtest.h>

#include <string>

#include "common/run_program.h"
#include "common/temp_dir.h"
#include "expected_report.h"
#include "scan_paths.h"

namespace tolven_test {

using test_support::run_program;
using test_support::RunResult;
using test_support::TempDir;
using test_support::write_file;
namespace {

class TolvenReport : public testing::TestWithParam<ReportCase> {};

TEST_P(TolvenReport, PrintsExactReportAndStatus) {
    const ReportCase& c = GetParam();
    TempDir dir;
    write_file(dir / c.file, c.text);
    // Running inside the temporary directory lets the bare file name be passed, so the report
    // shows that name and not a path that changes from run to run.
    const RunResult run = c.analyze ? run_program("tolven", {"/A", c.file}, dir.path())
                                    : run_program("tolven", {c.file}, dir.path());
    EXPECT_EQ(run.output, std::string(kBanner) +
                              expected_report(c.file, c.analyze, c.messages, c.summary, c.errors));
    // The status tells whether there were errors, not how many: OpenersInOrder counts 6 and exits
    // with 1, while Diagnostic14 prints a message, counts 0 and exits with 0.
    EXPECT_EQ(run.exit_status, c.errors != 0 ? 1 : 0);
}

// The one-character reference scan writes the same messages.
TEST_P(TolvenReport, ReferenceScanAgrees) {
    const ReportCase& c = GetParam();
    // Just the messages can be compared, as the scan itself writes no summary. This overload
    // leaves "//" comments off, which OnlySlashStarComments relies on.
    EXPECT_EQ(run_plain(c.text, c.analyze).messages, c.messages);
}

INSTANTIATE_TEST_SUITE_P(Tolven, TolvenReport, testing::ValuesIn(kReportCases),
                         [](const testing::TestParamInfo<ReportCase>& info) {
                             return std::string(info.param.id);
                         });

// The frame of a report, spelled out once in full.
TEST(TolvenReportFrame, CleanFileInBothModes) {
    TempDir dir;
    write_file(dir / "ok.c", "int x;\n");
    // The three blank lines follow the heading, the messages and the summary; with both of those
    // empty they stand together.
    EXPECT_EQ(run_program("tolven", {"ok.c"}, dir.path()).output,
              std::string(kBanner) +
                  "\n"
                  "        Checking OK.C\n"
                  "\n"
                  "\n"
                  "\n"
                  "        0 Errors found in OK.C\n"
                  "        Check of OK.C Completed\n");
    EXPECT_EQ(run_program("tolven", {"/A", "ok.c"}, dir.path()).output,
              std::string(kBanner) +
                  "\n"
                  "        Checking and Analyzing OK.C\n"
                  "\n"
                  "\n"
                  "\n"
                  "        0 Errors found in OK.C\n"
                  "        Check and Analysis of OK.C Completed\n");
}

TEST(TolvenReportFrame, MessagesAndSummary) {
    TempDir dir;
    write_file(dir / "bad.c", "int f(void) {\n  s = \"x;\n  g(1;\n");
    EXPECT_EQ(run_program("tolven", {"/a", "bad.c"}, dir.path()).output,
              std::string(kBanner) +
                  "\n"
                  "        Checking and Analyzing BAD.C\n"
                  "\n"
                  "Line 0002:  Missing double quote.  Diagnostics now inaccurate.\n"
                  "Line 0003:  Semicolon with 1 extra ('s or missing )'s.\n"
                  "\n"
                  "TOLVEN: 1 too many ('s.\n"
                  "TOLVEN: 1 too many {'s.\n"
                  "\n"
                  "        3 Errors found in BAD.C\n"
                  "        Check and Analysis of BAD.C Completed\n");
}

}  // namespace
}  // namespace tolven_test
