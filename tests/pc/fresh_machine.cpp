// Every test starts on the machine as the first pc::headless() call gives
// it, so that the tests also pass in one process, in any order. A test that
// finds no host installed keeps it that way, to meet the linked default.
#include <gtest/gtest.h>
#include <pc/headless.h>

#include "pc/machine.h"

namespace {

struct FreshMachine : testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        if (pc::host_installed()) pc::headless().reset();
    }
};

const bool registered =
    (testing::UnitTest::GetInstance()->listeners().Append(new FreshMachine), true);

}  // namespace
