// Which host the machine runs on: the one the link provides until a program
// installs another, and never none.
#include <gtest/gtest.h>
#include <pc/headless.h>
#include <pc/services.h>

#include <stdexcept>

#include "pc/machine.h"

namespace {

TEST(PcHost, ServiceWithoutAHostGetsTheLinkedDefaultWhichIsHeadlessInTests) {
    // No pc::headless() first: a test binary must still never reach a terminal.
    EXPECT_FALSE(pc::kbhit());
    ASSERT_TRUE(pc::host_installed());
    pc::headless().key('k');
    EXPECT_EQ(pc::getch(), 'k');
}

TEST(PcHost, InstallingNoHostIsRefusedAndTheInstalledOneStays) {
    auto& h = pc::headless();
    h.poke(3, 4, {'Z', 0x1E});
    h.key('q');
    EXPECT_THROW(pc::install_host(nullptr), std::invalid_argument);
    EXPECT_TRUE(pc::host_installed());
    EXPECT_EQ(h.cell(3, 4).ch, 'Z');
    EXPECT_EQ(pc::getch(), 'q');
}

}  // namespace
