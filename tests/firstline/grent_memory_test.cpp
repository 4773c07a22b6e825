// GRENT run with too little memory, at limits from where it can barely
// start to where it has plenty: each run copies the file or says it could
// not read it, with status 1, and no run ends by a signal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../checker/limited_run.h"
#include "common/run_program.h"
#include "common/temp_dir.h"

namespace {

using test_support::read_file;
using test_support::TempDir;
using test_support::write_file;
using tolven_test::run_limited;

TEST(GrentMemoryLimit, CopiesOrSaysItCouldNotRead) {
    if (!tolven_test::kCanLimitAddressSpace)
        GTEST_SKIP() << "the sanitizers need more address space";
    TempDir dir;
    std::string source;
    for (int i = 0; i < 20000; ++i) source += i % 3 == 0 ? "int f(void);\n" : "    body();\n";
    write_file(dir / "src.c", source);
    const test_support::RunResult normal =
        test_support::run_program("grent", {"src.c", "ref.txt"}, dir.path());
    ASSERT_EQ(normal.exit_status, 0);
    const std::string copied = read_file(dir / "ref.txt");
    // The help text is the one other thing GRENT asks memory for.
    const test_support::RunResult help = test_support::run_program("grent", {}, dir.path());
    int copies = 0;
    int failures = 0;
    for (rlim_t kb = 2048; kb <= 12288; kb += 64) {
        for (const bool with_files : {true, false}) {
            const std::vector<std::string> args = with_files
                                                      ? std::vector<std::string>{"src.c", "out.txt"}
                                                      : std::vector<std::string>{};
            const tolven_test::LimitedRun run = run_limited("grent", args, dir.path(), kb << 10);
            ASSERT_EQ(run.signal, 0) << kb << " kB";
            if (run.exit_status == 127) continue;  // the loader found too little room
            const std::string& expected = with_files ? normal.output : help.output;
            if (run.output == expected) {
                if (with_files) {
                    ++copies;
                    EXPECT_EQ(read_file(dir / "out.txt"), copied) << kb;
                }
                continue;
            }
            ++failures;
            EXPECT_EQ(run.output, "GRENT: Error Reading Source File.\n") << kb;
            EXPECT_EQ(run.exit_status, 1) << kb;
        }
    }
    EXPECT_GT(copies, 0);
}

}  // namespace
