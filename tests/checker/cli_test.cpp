// The command line: the switch, the order of files, names shown upper-cased
// but opened as given, files that cannot be opened or read, exit status.
#include <gtest/gtest.h>

#include <cstdio>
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

// Each test runs the built program in a new temporary directory and compares its whole output and
// its exit status. The expected text is put together in the program's own order: kBanner, then one
// piece for each file argument, either a full report or a one-line error. One file with errors, or
// one that cannot be opened or read, is enough to turn the status from 0 to 1.
constexpr std::string_view kUsage = "\nTOLVEN: Usage is TOLVEN [/A] <filename> [<filename>...]\n";

// Empty messages, an empty summary and a count of 0 still leave the header, the count line and the
// closing line. Pass the name as typed, since expected_report upper-cases it.
std::string clean_report(std::string_view file, bool analyze) {
    return expected_report(file, analyze, "", "", 0);
}

TEST(TolvenCli, NoArgumentsShowsUsage) {
    TempDir dir;
    const RunResult run = run_program("tolven", {}, dir.path());
    EXPECT_EQ(run.output, std::string(kBanner) + std::string(kUsage));
    EXPECT_EQ(run.exit_status, 1);
}

TEST(TolvenCli, SwitchAloneChecksNothing) {
    TempDir dir;
    // Letters after the A do not stop "/Axyz" from being taken as the switch. With no file name
    // left, the banner alone and status 0 are expected, unlike a run with no arguments, which
    // shows the usage and gives 1.
    for (const char* arg : {"/A", "/a", "/Axyz"}) {
        const RunResult run = run_program("tolven", {arg}, dir.path());
        EXPECT_EQ(run.output, kBanner) << arg;
        EXPECT_EQ(run.exit_status, 0) << arg;
    }
}

TEST(TolvenCli, OnlyTheFirstArgumentIsTheSwitch) {
    TempDir dir;
    write_file(dir / "ok.c", "int x;\n");
    // Once "ok.c" has been taken as a file, "/A" is a name like "/B". Both are absolute paths, so
    // the test needs a root directory without entries of those names.
    const RunResult run = run_program("tolven", {"ok.c", "/A", "/B"}, dir.path());
    EXPECT_EQ(run.output, std::string(kBanner) + clean_report("ok.c", false) +
                              "\nTOLVEN: Error Opening /A\n\nTOLVEN: Error Opening /B\n");
    EXPECT_EQ(run.exit_status, 1);
}

TEST(TolvenCli, NameIsOpenedAsGivenAndShownUpperCased) {
    TempDir dir;
    // The mixed case matters: on a case-sensitive file system, opening the upper-cased name would
    // fail.
    write_file(dir / "Mixed_case.c", "int x;\n");
    const RunResult run = run_program("tolven", {"/A", "Mixed_case.c"}, dir.path());
    EXPECT_EQ(run.output, std::string(kBanner) + clean_report("MIXED_CASE.C", true));
    EXPECT_EQ(run.exit_status, 0);
}

TEST(TolvenCli, FilesAreReportedInTheOrderGiven) {
    TempDir dir;
    write_file(dir / "b.c", "int x;\n");
    write_file(dir / "a.c", "int f(void) {\n");
    const RunResult run = run_program("tolven", {"/A", "b.c", "a.c"}, dir.path());
    // The names are given against alphabetical order, so sorting them would show. The unclosed
    // brace in a.c gives the one error, and with it status 1, although b.c has none.
    EXPECT_EQ(run.output, std::string(kBanner) + clean_report("b.c", true) +
                              expected_report("a.c", true, "", "TOLVEN: 1 too many {'s.\n", 1));
    EXPECT_EQ(run.exit_status, 1);
}

TEST(TolvenCli, CleanFilesExitZero) {
    TempDir dir;
    write_file(dir / "a.c", "int x;\n");
    write_file(dir / "b.c", "/* ok */\n");
    const RunResult run = run_program("tolven", {"a.c", "b.c"}, dir.path());
    EXPECT_EQ(run.output,
              std::string(kBanner) + clean_report("a.c", false) + clean_report("b.c", false));
    EXPECT_EQ(run.exit_status, 0);
}

// A name that cannot be opened, or names a directory, is reported and
// fails the run; the names after it are still checked.
TEST(TolvenCli, UnopenableNamesFailTheRun) {
    TempDir dir;
    std::filesystem::create_directory(dir / "sub");
    write_file(dir / "ok.c", "int x;\n");
    const RunResult run = run_program("tolven", {"missing.c", "sub", "ok.c"}, dir.path());
    EXPECT_EQ(run.output, std::string(kBanner) + "\nTOLVEN: Error Opening MISSING.C\n" +
                              "\nTOLVEN: Error Opening SUB\n" + clean_report("ok.c", false));
    EXPECT_EQ(run.exit_status, 1);
}

// Reading the process's own memory from address 0 fails with an I/O error
// after a successful open: a read error, not the end of the file.
bool proc_mem_fails_to_read() {
    std::FILE* f = std::fopen("/proc/self/mem", "rb");
    if (f == nullptr) return false;
    char byte;
    // A count of 0 from fread also happens at the end of a file, so ferror has to confirm that it
    // was an error.
    const bool failed = std::fread(&byte, 1, 1, f) == 0 && std::ferror(f);
    std::fclose(f);
    return failed;
}

TEST(TolvenCli, ReadErrorReplacesTheRestOfTheReport) {
    if (!proc_mem_fails_to_read()) GTEST_SKIP() << "/proc/self/mem reads without error here";
    TempDir dir;
    write_file(dir / "ok.c", "int x;\n");
    const RunResult run = run_program("tolven", {"/proc/self/mem", "ok.c"}, dir.path());
    // The header is already out when the read fails. The error line then stands in place of the
    // count and "Completed" lines, and ok.c still gets its full report.
    EXPECT_EQ(run.output, std::string(kBanner) + "\n        Checking /PROC/SELF/MEM\n\n" +
                              "\nTOLVEN: Error Reading /PROC/SELF/MEM\n" +
                              clean_report("ok.c", false));
    EXPECT_EQ(run.exit_status, 1);
}

}  // namespace
}  // namespace tolven_test
