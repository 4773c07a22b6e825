// Which host the machine runs on (the one the link provides until a program
// installs another, and never none), and the headless host's reset.
#include <gtest/gtest.h>
#include <zenfold/pc/console.h>
#include <zenfold/pc/headless.h>
#include <zenfold/pc/services.h>

#include <stdexcept>
#include <utility>
#include <vector>

#include "pc/headless/headless_host.h"
#include "pc/machine/machine.h"

namespace {

TEST(PcHost, TheDefaultHostOfATestBinaryIsTheHeadlessOne) {
    // What a program that installs no host gets: a test must never reach a terminal.
    pc::install_host(pc::make_default_host());
    EXPECT_NE(dynamic_cast<pc::HeadlessHost*>(&pc::host()), nullptr);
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

TEST(PcHost, ResetPutsTheMachineAndTheHeadlessHostBackToTheirStart) {
    auto& h = pc::headless();
    const std::vector<unsigned char> start = h.vram();
    const auto start_61 = h.port(0x61);
    const auto start_clock = pc::host().clock_at(0);
    h.poke(0, 0, {'X', 0x70});
    pc::outp(0x3D8, 0x21);
    pc::outp(0x61, start_61 | 3);
    h.key('a');
    h.wait(100);
    pc::kbhit();
    h.set_time(2001, 5, 6, 7, 8, 9);
    h.set_stdout_console(false);
    h.fail_allocs(0, 5);

    h.reset();
    EXPECT_EQ(h.vram(), start);
    EXPECT_EQ(h.port(0x3D8), 0x29);
    EXPECT_EQ(h.port(0x61), start_61);
    EXPECT_TRUE(h.speaker_log().empty());
    EXPECT_EQ(h.keys_left(), 0);
    EXPECT_EQ(h.now_ms(), 0);
    EXPECT_EQ(h.cursor(), std::make_pair(0, 0));
    EXPECT_EQ(pc::host().clock_at(0).year, start_clock.year);
    EXPECT_EQ(pc::host().clock_at(0).hour, start_clock.hour);
    EXPECT_TRUE(pc::host().stdout_is_console());
    void* block = pc::halloc(4);
    EXPECT_NE(block, nullptr) << "the planned heap failures are gone";
    pc::hfree(block);
}

}  // namespace
