#include <gtest/gtest.h>
#include <zenfold/pc/console.h>
#include <zenfold/pc/headless.h>
#include <zenfold/pc/services.h>

namespace {

TEST(PcPorts, RetraceBitsToggleAsTheStatusIsRead) {
    pc::headless();
    for (int mask : {1, 8}) {
        int reads = 0;
        while (pc::inp(0x3DA) & mask) ++reads;
        while (!(pc::inp(0x3DA) & mask)) ++reads;
        EXPECT_LE(reads, 2);
    }
}

TEST(PcPorts, VideoEnableBitGatesPresenting) {
    auto& h = pc::headless();
    pc::kbhit();
    const int shown = h.present_count();
    pc::outp(0x3D8, 0x21);
    pc::kbhit();
    EXPECT_EQ(h.present_count(), shown) << "no frame while video is off";
    pc::outp(0x3D8, 0x29);
    pc::kbhit();
    EXPECT_EQ(h.present_count(), shown + 1);
    EXPECT_EQ(h.port(0x3D8), 0x29);
}

void load(int divisor) {
    pc::outp(0x43, 0xB6);
    pc::outp(0x42, divisor & 0xFF);
    pc::outp(0x42, divisor >> 8);
}

TEST(PcPorts, SpeakerSoundsFromDivisorAndGate) {
    auto& h = pc::headless();
    const auto system = h.port(0x61);
    load(3615);
    EXPECT_TRUE(h.speaker_log().empty()) << "gate closed";
    pc::outp(0x61, system | 3);
    for (int i = 0; i < 100; ++i) pc::kbhit();  // 100 ms pass
    pc::outp(0x61, system | 1);                 // output bit off: silent
    load(0);                                    // counts as 65536
    pc::outp(0x61, system | 3);
    pc::outp(0x61, system);
    const std::vector<std::pair<long, long>> expect = {{0, 33006}, {100, 0}, {100, 1820}, {100, 0}};
    EXPECT_EQ(h.speaker_log(), expect);
    EXPECT_EQ(h.divisor(), 0);
}

TEST(PcHeap, PlannedFailures) {
    auto& h = pc::headless();
    h.fail_allocs(1, 2);
    void* a = pc::halloc(10);
    EXPECT_NE(a, nullptr);
    EXPECT_EQ(pc::halloc(10), nullptr);
    EXPECT_EQ(pc::halloc(10), nullptr);
    void* b = pc::halloc(10);
    EXPECT_NE(b, nullptr);
    pc::hfree(a);
    pc::hfree(b);
}

}  // namespace
