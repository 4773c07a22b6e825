// Real C89 sources, written for this test: comments holding quotes and
// brackets, strings holding comment marks, escaped quotes and backslashes,
// strings continued across lines. They are valid C, so no messages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/run_program.h"
#include "expected_report.h"

namespace tolven_test {

using test_support::run_program;
using test_support::RunResult;
namespace {

const std::vector<std::string> kSources = {"banner.c", "calc.c", "escapes.c", "tokens.c",
                                           "wordlist.c"};

TEST(TolvenRealSource, ValidCHasNoErrors) {
    const std::filesystem::path dir = std::filesystem::path(TOLVEN_FIXTURES) / "real";
    for (const bool analyze : {false, true}) {
        std::vector<std::string> args;
        if (analyze) args.push_back("/A");
        std::string expected(kBanner);
        for (const std::string& name : kSources) {
            args.push_back(name);
            expected += expected_report(name, analyze, "", "", 0);
        }
        const RunResult run = run_program("tolven", args, dir);
        EXPECT_EQ(run.output, expected);
        EXPECT_EQ(run.exit_status, 0);
    }
}

}  // namespace
}  // namespace tolven_test
