// The monkey itself, as run_monkey.sh runs it: a few fixed seeds of each
// program end soundly, and a run that does not end is told with its seed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/run_program.h"

namespace {

using test_support::run_program;

struct Seeds {
    const char* program;
    const char* first_seed;
};

class FixedSeeds : public ::testing::TestWithParam<Seeds> {};

TEST_P(FixedSeeds, EndSoundly) {
    const auto r = run_program(
        "monkey", {"--program", GetParam().program, "--seed", GetParam().first_seed, "--runs", "6"},
        ".");
    EXPECT_EQ(r.exit_status, 0) << r.output;
    EXPECT_NE(r.output.find(": 6 runs, 0 failed;"), std::string::npos) << r.output;
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, FixedSeeds,
                         ::testing::Values(Seeds{"demo", "1"}, Seeds{"demo", "9000"},
                                           Seeds{"order", "1"}, Seeds{"order", "9000"}),
                         [](const auto& info) {
                             return std::string(info.param.program) + info.param.first_seed;
                         });

// The order's first screen waits for a key: with none queued the host's
// empty script ends the run, and the seed is named for the replay.
TEST(Monkey, TellsAProgramLeftWaitingForKeysWithItsSeed) {
    const auto r = run_program(
        "monkey", {"--program", "order", "--seed", "77", "--keys", "0", "--no-ending"}, ".");
    EXPECT_EQ(r.exit_status, 1) << r.output;
    EXPECT_NE(r.output.find("FAIL order seed 77: exit status 3"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("replay: monkey --program order --seed 77"), std::string::npos);
    EXPECT_NE(r.output.find("1 runs, 1 failed"), std::string::npos);
}

// The demonstration's main menu polls the keyboard with its clock running:
// ten minutes of program time to find the script empty, far more wall time
// than the limit here gives it.
TEST(Monkey, KillsARunPastTheWallClockLimit) {
    const auto r = run_program(
        "monkey",
        {"--program", "demo", "--seed", "5", "--keys", "0", "--no-ending", "--limit", "0.02"}, ".");
    EXPECT_EQ(r.exit_status, 1) << r.output;
    EXPECT_NE(r.output.find("FAIL demo seed 5: no end after"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("killed (a hang)"), std::string::npos);
}

TEST(Monkey, RefusesAnUnknownProgram) {
    EXPECT_EQ(run_program("monkey", {"--program", "tolven", "--runs", "1"}, ".").exit_status, 64);
}

}  // namespace
