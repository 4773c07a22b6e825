// TOLVEN run with too little memory, at limits from where it can barely
// start to where it has plenty: each run reports normally, or stops with the
// one line of a read error and status 1, and no run ends by a signal.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/run_program.h"
#include "common/temp_dir.h"
#include "limited_run.h"

namespace tolven_test {

using test_support::run_program;
using test_support::TempDir;
using test_support::write_file;
namespace {

// Over 8 MB, so that it is checked in chunks, with messages in both modes.
std::string large_file() {
    std::string one;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(TOLVEN_FIXTURES) / "real")) {
        std::ifstream in(entry.path(), std::ios::binary);
        one.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    one += "int f(void) { g(1; } /* it's\n*/ 'x\n";
    std::string all;
    while (all.size() < (std::size_t{9} << 20)) all += one;
    return all;
}

void expect_report_or_read_error(const std::vector<std::string>& args, const std::string& shown,
                                 const std::filesystem::path& dir) {
    const test_support::RunResult normal = run_program("tolven", args, dir);
    const std::string error_line = "\nTOLVEN: Error Reading " + shown + "\n";
    int reported = 0;
    int failed = 0;
    for (rlim_t kb = 4096; kb <= 12288; kb += 64) {
        const LimitedRun run = run_limited("tolven", args, dir, kb << 10);
        ASSERT_EQ(run.signal, 0) << args[0] << " at " << kb << " kB";
        if (run.exit_status == 127) continue;  // the loader found too little room
        if (run.output == normal.output) {
            EXPECT_EQ(run.exit_status, normal.exit_status) << kb;
            ++reported;
            continue;
        }
        ++failed;
        EXPECT_EQ(run.exit_status, 1) << kb;
        ASSERT_GE(run.output.size(), error_line.size()) << kb;
        const std::size_t cut = run.output.size() - error_line.size();
        EXPECT_EQ(run.output.substr(cut), error_line) << args[0] << " at " << kb << " kB";
        // What came before the message is the start of the report.
        EXPECT_EQ(normal.output.compare(0, cut, run.output, 0, cut), 0) << kb;
    }
    // The range reaches from failing to reporting.
    EXPECT_GT(failed, 0);
    EXPECT_GT(reported, 0);
}

TEST(TolvenMemoryLimit, LargeFileReportsOrSaysItCouldNotRead) {
    if (!kCanLimitAddressSpace) GTEST_SKIP() << "the sanitizers need more address space";
    TempDir dir;
    write_file(dir / "big.h", large_file());
    for (const char* mode : {"/A", "/L"})
        expect_report_or_read_error({mode, "big.h"}, "BIG.H", dir.path());
    expect_report_or_read_error({"big.h"}, "BIG.H", dir.path());
}

TEST(TolvenMemoryLimit, SmallFileReportsOrSaysItCouldNotRead) {
    if (!kCanLimitAddressSpace) GTEST_SKIP() << "the sanitizers need more address space";
    TempDir dir;
    write_file(dir / "a.c", "int f(void) { g(1; }\n'\n");
    expect_report_or_read_error({"/A", "a.c"}, "A.C", dir.path());
}

}  // namespace
}  // namespace tolven_test
