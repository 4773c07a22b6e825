// Golden tests in one call: the first run writes the files, later runs
// compare with them and say where the screen, a mark, the printed bytes
// or the replay itself differ.
#include <gtest/gtest.h>

#include "common/temp_dir.h"
#include "programs.h"
#include "zenfold/pc/headless.h"
#include "zenfold/pc/headless_c.h"

namespace {

// Each test gets its own directory with a fresh recording and no golden files, so its first
// golden() call writes them and later calls compare.
class Golden : public ::testing::Test {
protected:
    void SetUp() override {
        // The k lines carry character codes: 104 and 105 type "hi", and 27 is Escape.
        test_support::write_file(rec,
                                 "zfrec 1\nstart 0 0\nstep 10000\nm3\nk104+20000\nmark typed\n"
                                 "k105\nk27\n");
    }
    // Must stay declared before rec and golden, whose initialisers build their paths from it.
    test_support::TempDir dir;
    const std::string rec = (dir / "keys.zfrec").string();
    const std::string golden = (dir / "golden").string();
    pc::Headless& h = pc::headless();
};

TEST_F(Golden, TheFirstRunWritesTheFilesAndTheNextMatchesThem) {
    const pc::Headless::Golden all{true, true, true};
    // An empty result means success, both when the files are written and when they match.
    EXPECT_EQ(h.golden(rec, recordtest::keys_program, golden, all), "");
    const std::string screen = test_support::read_file(dir / "golden" / "keys.screen");
    EXPECT_NE(screen.find("hi"), std::string::npos) << screen;
    EXPECT_NE(screen.find("\ncursor "), std::string::npos) << screen;
    EXPECT_NE(test_support::read_file(dir / "golden" / "keys.mark-typed").find('h'),
              std::string::npos);
    EXPECT_EQ(test_support::read_file(dir / "golden" / "keys.printed"), "");
    EXPECT_EQ(h.golden(rec, recordtest::keys_program, golden, all), "");
}

TEST_F(Golden, ADifferentScreenOrReplayIsReported) {
    ASSERT_EQ(h.golden(rec, recordtest::keys_program, golden), "");
    // Another key typed: the screen and the mark differ, each named.
    test_support::write_file(rec,
                             "zfrec 1\nstart 0 0\nstep 10000\nm3\nk104+20000\nmark typed\n"
                             "k111\nk27\n");
    // Key 111 makes the text "ho" where the golden screen has "hi".
    const std::string diff = h.golden(rec, recordtest::keys_program, golden);
    EXPECT_NE(diff.find("keys.screen differs at line "), std::string::npos) << diff;
    EXPECT_NE(diff.find("  expected: "), std::string::npos) << diff;
    // The mark comes after h and before the changed key, so its file must not be reported.
    EXPECT_EQ(diff.find("keys.mark-typed"), std::string::npos) << diff;
    // A recording the program no longer follows.
    test_support::write_file(rec, "zfrec 1\nstart 0 0\nstep 10000\nm3\nk104\nw\n");
    // m3 and k104 are the first two calls; the third line holds w where the program asks for
    // another key.
    EXPECT_NE(h.golden(rec, recordtest::keys_program, golden).find("differs at call 3"),
              std::string::npos);
}

// Gives the C interface a plain function to call as the program.
int c_keys_program(void) {
    return recordtest::keys_program();
}

TEST_F(Golden, FromC) {
    char why[512];
    // Returns 0 for a match or newly written files and 1 for a difference, with the reason put in
    // the caller's buffer.
    EXPECT_EQ(pc_headless_golden(rec.c_str(), c_keys_program, golden.c_str(), why, sizeof why), 0)
        << why;
    EXPECT_EQ(pc_headless_golden(rec.c_str(), c_keys_program, golden.c_str(), why, sizeof why), 0)
        << why;
    test_support::write_file(rec, "zfrec 1\nstart 0 0\nstep 10000\nm3\nk104\nw\n");
    EXPECT_EQ(pc_headless_golden(rec.c_str(), c_keys_program, golden.c_str(), why, sizeof why), 1);
    EXPECT_NE(std::string(why).find("differs at call 3"), std::string::npos) << why;

    // The golden run above stopped partway through its recording, so the state is reset before
    // replaying directly.
    pc_headless_reset();
    // A recording that does not exist gives -1, while a loaded one gives 0 and waits for the
    // program to run.
    EXPECT_EQ(pc_headless_replay((dir / "none.zfrec").c_str()), -1);
    test_support::write_file(rec, "zfrec 1\nstart 0 0\nstep 10000\nm3\nk120\nk27\n");
    EXPECT_EQ(pc_headless_replay(rec.c_str()), 0);
    EXPECT_EQ(recordtest::keys_program(), 0);
    // The C calls and h share one headless screen, so the replayed key 120 shows up here as x.
    EXPECT_NE(h.dump().find('x'), std::string::npos);
}

}  // namespace
