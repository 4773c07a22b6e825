// "//" comments under /L: where they start and end, how the switch combines
// with /A, and that without it the old reading stands.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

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

// Each row of kLineCases is checked twice. One test runs the program with /L and compares its
// output and exit status; the other feeds the same text to the scanners directly and compares the
// block and chunked scans with the reference scan. The TolvenLineSwitch tests then cover how the
// arguments are read, using a text that has errors only when "//" is not a comment.
struct LineCase {
    // Also used as the test's name, so it must be unique and made of letters and digits, as
    // GoogleTest requires.
    const char* id;
    std::string_view text;
    bool analyze;
    std::string_view summary;  // with /L; no per-line messages in any case
    long errors;
};

// GoogleTest finds this by argument-dependent lookup and prints the id in place of the raw bytes
// of the struct.
void PrintTo(const LineCase& c, std::ostream* os) {
    *os << c.id;
}

// Most rows place a bracket where it counts only if the comment ends at the right byte. In
// "SplicedLineGoesOn" the backslash carries the comment over the newline, so the "(" on the second
// line is hidden and the ")" on the third is left unmatched: one ")" too many. Had the comment
// ended at the first newline, the two would balance and the count would be 0.
constexpr LineCase kLineCases[] = {
    {"ApostropheInComment", "// don't panic (really\nint x;\n", false, "", 0},
    {"EndsAtTheNewline", "// x\n(\n", false, "TOLVEN: 1 too many ('s.\n", 1},
    {"NotInsideQuotes", "s = \"//\" (;\nt = \"x//\" (;\n", false, "TOLVEN: 2 too many ('s.\n", 2},
    {"NotInsideABlockComment", "/* // */ (\n", false, "TOLVEN: 1 too many ('s.\n", 1},
    {"SplicedLineGoesOn", "// a \\\n ( \n)\n", false, "TOLVEN: 1 too many )'s.\n", 1},
    {"SplicedCrLfLineGoesOn", "// a \\\r\n ( \r\n)\r\n", false, "TOLVEN: 1 too many )'s.\n", 1},
    {"EvenBackslashesSpliceToo", "// a \\\\\n ( \n)\n", false, "TOLVEN: 1 too many )'s.\n", 1},
    {"HidesABlockCommentOpener", "//* x\n(\n", false, "TOLVEN: 1 too many ('s.\n", 1},
    {"OpenAtEndOfFile", "int x; // end", false, "", 0},
    {"OpenAtEndOfFileAnalyzed", "int x; // end (", true, "", 0},
    // As with "/*", the pair is two adjacent bytes whatever the first closed.
    {"AfterABlockComment", "/* a *//' x\n", false, "", 0},
    {"HidesEventsFromTheRules", "int f(void) {\n  g(1); // ( [ ;\n  for (;;) // ;\n    ;\n}\n",
     true, "", 0},
};

class TolvenLineComments : public testing::TestWithParam<LineCase> {};

TEST_P(TolvenLineComments, ProgramReportsWithTheSwitch) {
    const LineCase& c = GetParam();
    TempDir dir;
    write_file(dir / "t.c", c.text);
    const RunResult run = c.analyze ? run_program("tolven", {"/A", "/L", "t.c"}, dir.path())
                                    : run_program("tolven", {"/L", "t.c"}, dir.path());
    EXPECT_EQ(run.output,
              std::string(kBanner) + expected_report("t.c", c.analyze, "", c.summary, c.errors));
    EXPECT_EQ(run.exit_status, c.errors != 0 ? 1 : 0);
}

// The block scans and the chunks give what the reference scan gives, behind
// every padding so that each byte falls at each block offset.
TEST_P(TolvenLineComments, EveryPathAgrees) {
    const LineCase& c = GetParam();
    const tolven::ScanSettings settings{c.analyze, true};
    for (std::size_t pad = 0; pad < 70; ++pad) {
        const std::string text = std::string(pad, ' ') + std::string(c.text);
        const ScanRun plain = run_plain(text, settings);
        // Holds the rows to their promise of no per-line messages, on which the empty messages
        // argument in the program test relies.
        EXPECT_EQ(plain.messages, "");
        for (const tolven::Isa isa : tolven::usable_isas()) {
            for (const std::size_t chunk : {std::size_t{1}, std::size_t{64}, std::size_t{4096}}) {
                const ScanRun fast = run_fast(text, settings, isa, chunk, 5);
                ASSERT_EQ(plain.state, fast.state) << pad << " isa " << static_cast<int>(isa);
                ASSERT_EQ(plain.messages, fast.messages) << pad;
            }
        }
        const ChunkRun chunked = run_chunked(text, settings, chunk_plan(3, 3, 0));
        ASSERT_TRUE(chunked.ok);
        ASSERT_EQ(plain.state, chunked.state) << pad;
        ASSERT_EQ(plain.messages, chunked.messages) << pad;
    }
}

INSTANTIATE_TEST_SUITE_P(Tolven, TolvenLineComments, testing::ValuesIn(kLineCases),
                         [](const testing::TestParamInfo<LineCase>& info) {
                             return std::string(info.param.id);
                         });

TEST(TolvenLineSwitch, CombinesWithAnalysisInAnyOrderAndCase) {
    TempDir dir;
    // Both the apostrophe and the "(" would be noticed outside a comment, so a report with 0
    // errors shows that the L took effect.
    write_file(dir / "q.c", "// don't (\nint x;\n");
    const std::vector<std::vector<std::string>> with_analysis = {
        {"/A", "/L"}, {"/L", "/A"}, {"/AL"}, {"/LA"}, {"/la"}, {"/a", "/l"}, {"/ALx"}};
    // Taken by value because the file name is appended to each list, and the table is const.
    for (std::vector<std::string> args : with_analysis) {
        args.push_back("q.c");
        const RunResult run = run_program("tolven", args, dir.path());
        EXPECT_EQ(run.output, std::string(kBanner) + expected_report("q.c", true, "", "", 0))
            << args[0];
        EXPECT_EQ(run.exit_status, 0) << args[0];
    }
    for (const char* alone : {"/L", "/l", "/Lxyz"}) {
        const RunResult run = run_program("tolven", {alone, "q.c"}, dir.path());
        EXPECT_EQ(run.output, std::string(kBanner) + expected_report("q.c", false, "", "", 0))
            << alone;
    }
}

TEST(TolvenLineSwitch, WithoutItSlashesAreNoComment) {
    TempDir dir;
    write_file(dir / "q.c", "// don't (\nint x;\n");
    const RunResult run = run_program("tolven", {"q.c"}, dir.path());
    // The apostrophe opens a quote that is still open at the newline, which is the one error. The
    // "(" after it lies inside that quote, so it is not counted and the summary stays empty.
    EXPECT_EQ(run.output,
              std::string(kBanner) +
                  expected_report(
                      "q.c", false,
                      "Line 0001:  Missing single quote.  Diagnostics now inaccurate.\n", "", 1));
    EXPECT_EQ(run.exit_status, 1);
}

TEST(TolvenLineSwitch, ASwitchThatSetsNothingNewIsAName) {
    TempDir dir;
    write_file(dir / "q.c", "int x;\n");
    // After "/L" the "/l" has nothing left to switch on, so it is opened as a file and shown
    // upper-cased as "/L". In the earlier test "/l" after "/a" does add something and is accepted
    // as a switch. The failed name gives status 1, but q.c is still checked.
    const RunResult run = run_program("tolven", {"/L", "/l", "q.c"}, dir.path());
    EXPECT_EQ(run.output, std::string(kBanner) + "\nTOLVEN: Error Opening /L\n" +
                              expected_report("q.c", false, "", "", 0));
    EXPECT_EQ(run.exit_status, 1);
}

}  // namespace
}  // namespace tolven_test
