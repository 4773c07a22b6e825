#include <gtest/gtest.h>
#include <zenfold/pc/headless.h>

#include <utility>
#include <vector>

#include "pcserv/tone_queue.h"
#include "zenfold/pc/services.h"
#include "zenfold/pcserv.h"

namespace {

using Log = std::vector<std::pair<long, long>>;

// What the machine makes of a loaded divisor, in hundredths of a hertz.
long centi_hz(long divisor) {
    return 119318000L / divisor;
}

TEST(Sound, PlaysTheToneForItsDurationThenFallsSilent) {
    struct Case {
        long frequency, duration, divisor;
    };
    for (const Case& c : {Case{33000, 100, 3615}, Case{44000, 250, 2711}}) {
        auto& h = pc::headless();
        h.reset();
        const long start = h.now_ms();
        zf::sound(c.frequency, c.duration);
        const Log log = h.speaker_log();
        ASSERT_EQ(log.size(), 2u) << c.frequency;
        EXPECT_EQ(log[0], std::make_pair(start, centi_hz(c.divisor)));
        EXPECT_EQ(log[1].second, 0);
        EXPECT_NEAR(log[1].first - start, c.duration, 60);
        EXPECT_EQ(h.port(0x61), 0x30);
    }
}

TEST(Sound, LoadsTheLow16BitsOfTheDivisor) {
    struct Case {
        long frequency;
        int divisor;
    };
    // Below 18.21 Hz the quotient no longer fits; above the input clock it is
    // 0, which the chip counts as 65536.
    const Case cases[] = {
        {33000, 3615}, {44000, 2711},  {1821, 65523},  {1820, 65559 - 65536},
        {1000, 53782}, {119318000, 1}, {119318001, 0}, {-33000, 65536 - 3615},
    };
    for (const Case& c : cases) {
        auto& h = pc::headless();
        h.reset();
        zf::speakerfreq(c.frequency);
        EXPECT_EQ(h.divisor(), c.divisor) << "speakerfreq " << c.frequency;
        h.reset();
        zf::sound(c.frequency, 10);
        EXPECT_EQ(h.divisor(), c.divisor) << "sound " << c.frequency;
    }
}

TEST(Sound, WaitsTheLow16BitsOfDurationOverTen) {
    struct Case {
        long duration, low_ms, high_ms;
    };
    // 400000 ms is 40000 hundredths, negative in 16 bits; 655370 ms is 65537
    // hundredths, which leaves 1.
    const Case cases[] = {
        {9, 0, 1}, {-100, 0, 1}, {400000, 0, 1}, {655370, 0, 60}, {327670, 327610, 327730},
    };
    for (const Case& c : cases) {
        auto& h = pc::headless();
        h.reset();
        const long start = h.now_ms();
        zf::sound(44000, c.duration);
        const long waited = h.now_ms() - start;
        EXPECT_GE(waited, c.low_ms) << c.duration;
        EXPECT_LE(waited, c.high_ms) << c.duration;
        EXPECT_EQ(h.speaker_log().back().second, 0) << c.duration;
    }
}

TEST(Sound, ZeroFrequencyIsARestThatWaits) {
    auto& h = pc::headless();
    const long start = h.now_ms();
    zf::sound(0, 500);
    EXPECT_TRUE(h.speaker_log().empty());
    EXPECT_EQ(h.port(0x61), 0x30);
    EXPECT_NEAR(h.now_ms() - start, 500, 60);
}

TEST(Sound, ShortDurationSwitchesOnAndOffAtOnce) {
    auto& h = pc::headless();
    const long start = h.now_ms();
    zf::sound(33000, 9);
    const Log log = h.speaker_log();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0], std::make_pair(start, centi_hz(3615)));
    EXPECT_EQ(log[1].second, 0);
    EXPECT_LE(log[1].first - start, 1);  // one empty key poll
}

TEST(Sound, KeyEndsTheToneAndIsConsumed) {
    auto& h = pc::headless();
    h.wait(30);
    h.key('q');
    const long start = h.now_ms();
    zf::sound(33000, 1000);
    const Log log = h.speaker_log();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1].second, 0);
    EXPECT_NEAR(log[1].first - start, 30, 2);
    EXPECT_EQ(h.keys_left(), 0);
}

TEST(Sound, LeavesPort61AsItFoundIt) {
    auto& h = pc::headless();
    pc::outp(0x61, 0x33);  // already sounding
    zf::sound(44000, 20);
    EXPECT_EQ(h.port(0x61), 0x33);
    pc::outp(0x61, 0x4C);
    zf::sound(44000, 20);
    EXPECT_EQ(h.port(0x61), 0x4C);
    zf::sound(0, 20);
    EXPECT_EQ(h.port(0x61), 0x4C);
}

TEST(Speaker, OnAndOffSaveAndRestoreThePort) {
    auto& h = pc::headless();
    pc::outp(0x61, 0xB5);
    // Nothing saved yet: the gate bits are cleared and the rest kept.
    zf::speakeroff();
    EXPECT_EQ(h.port(0x61), 0xB4);

    zf::speakerfreq(44000);
    EXPECT_TRUE(h.speaker_log().empty());  // loading alone sounds nothing
    zf::speakeron();
    EXPECT_EQ(h.port(0x61), 0xB7);
    ASSERT_EQ(h.speaker_log().size(), 1u);
    EXPECT_EQ(h.speaker_log()[0].second, centi_hz(2711));
    zf::speakeroff();
    EXPECT_EQ(h.port(0x61), 0xB4);
    // A rest frequency loads nothing and keeps the tone that was loaded.
    zf::speakerfreq(0);
    zf::speakeron();
    EXPECT_EQ(h.speaker_log().back().second, centi_hz(2711));
}

TEST(ToneQueue, EmptyQueueDoesNothing) {
    auto& h = pc::headless();
    pc::outp(0x61, 0x33);
    EXPECT_EQ(zf::tonecount(), 0u);
    zf::tonetick();
    EXPECT_EQ(h.port(0x61), 0x33);
    EXPECT_EQ(zf::tonecount(), 0u);
}

TEST(ToneQueue, TicksPlayEntriesInTurn) {
    auto& h = pc::headless();
    ASSERT_TRUE(zf::toneadd(44000, 2));
    ASSERT_TRUE(zf::toneadd(0, 1));
    ASSERT_TRUE(zf::toneadd(33000, 0));
    ASSERT_TRUE(zf::toneadd(33000, 1));
    struct Step {
        int gate;
        unsigned count;
    };
    // Two ticks of sound, one of silence between entries; the rest stays
    // silent; a zero-length entry takes one tick without sounding.
    const Step steps[] = {{3, 4}, {3, 4}, {0, 3}, {0, 3}, {0, 2}, {0, 1}, {3, 1}, {0, 0}, {0, 0}};
    int tick = 0;
    for (const Step& s : steps) {
        zf::tonetick();
        EXPECT_EQ(h.port(0x61) & 3, s.gate) << "tick " << tick;
        EXPECT_EQ(zf::tonecount(), s.count) << "tick " << tick;
        ++tick;
    }
    const Log log = h.speaker_log();
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[0].second, centi_hz(2711));
    EXPECT_EQ(log[2].second, centi_hz(3615));
}

TEST(ToneQueue, FlushSilencesAndEmpties) {
    auto& h = pc::headless();
    zf::toneadd(44000, 5);
    zf::toneadd(33000, 5);
    zf::tonetick();
    ASSERT_EQ(h.port(0x61) & 3, 3);
    zf::toneflush();
    EXPECT_EQ(h.port(0x61) & 3, 0);
    EXPECT_EQ(zf::tonecount(), 0u);
    zf::tonetick();
    EXPECT_EQ(h.port(0x61) & 3, 0);
    // The next entry starts from the beginning of the ring.
    zf::toneadd(33000, 1);
    zf::tonetick();
    EXPECT_EQ(h.port(0x61) & 3, 3);
    EXPECT_EQ(h.speaker_log().back().second, centi_hz(3615));
}

TEST(ToneQueue, RingWrapsPastTheLastEntry) {
    auto& h = pc::headless();
    // 100 zero-length entries move head and tail to 100, each used up by
    // one tick; the next 40 run through entries 100 to 127 and on from 0.
    for (int i = 0; i < 100; ++i) ASSERT_TRUE(zf::toneadd(0, 0));
    for (int i = 0; i < 100; ++i) zf::tonetick();
    ASSERT_EQ(zf::tonecount(), 0u);
    const long tones[] = {33000, 44000};
    for (int i = 0; i < 40; ++i) ASSERT_TRUE(zf::toneadd(tones[i % 2], 1));
    for (int i = 0; i < 80; ++i) zf::tonetick();
    EXPECT_EQ(zf::tonecount(), 0u);
    const Log log = h.speaker_log();
    ASSERT_EQ(log.size(), 80u);
    for (int i = 0; i < 40; ++i) {
        EXPECT_EQ(log[2 * i].second, centi_hz(i % 2 ? 2711 : 3615)) << "entry " << i;
        EXPECT_EQ(log[2 * i + 1].second, 0) << "entry " << i;
    }
}

TEST(ToneQueue, HoldsAtMost128Entries) {
    pc::headless();
    for (int i = 0; i < 128; ++i) ASSERT_TRUE(zf::toneadd(44000, 1)) << i;
    EXPECT_FALSE(zf::toneadd(44000, 1));
    EXPECT_EQ(zf::tonecount(), 128u);
}

}  // namespace
