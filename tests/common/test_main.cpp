// The main of every test program: before each test, the machine and the
// library's module state go back to their start, so each test sees a
// fresh program however the tests are run (one by one under ctest, all in
// one process, shuffled).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "common/module_reset.h"
#include "pc/portable/portable.h"
#include "zenfold/pc/headless.h"

// Weak, so that programs without the machine or the library (the checker's
// and the extractor's) link this main too; the reset of a part that is not
// linked is not called. The stand-in Headless::reset only lets such a
// program link: headless() and the real reset live in one object file, so
// wherever headless() is linked the real one is too, and wins over a weak
// one. Should they ever be parted, the stand-in would run in its place,
// and says so rather than let the tests run on a machine never reset.
namespace {
bool stand_in_ran = false;
}
namespace pc {
Headless& headless() __attribute__((weak));
__attribute__((weak)) void Headless::reset() {
    stand_in_ran = true;
}
}  // namespace pc
namespace zf::internal {
void reset_library() __attribute__((weak));
}

namespace {

class FreshProgram : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        // The library first: it gives its buffers back to the heap and
        // touches no machine service.
        if (&zf::internal::reset_library != nullptr) zf::internal::reset_library();
        if (&pc::headless != nullptr) {
            pc::headless().reset();
            if (stand_in_ran) {
                std::fputs("test main: the headless host's reset is not linked\n", stderr);
                std::exit(EXIT_FAILURE);
            }
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    // A child a test starts and then signals dies of it even when the
    // suite was started with signals ignored (a background job).
    pc::default_signals_in_forked_children();
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshProgram);
    return RUN_ALL_TESTS();
}
