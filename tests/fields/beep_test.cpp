// The error beep: a key waiting cuts it short and stays for the field.
#include <gtest/gtest.h>
#include <zenfold/pc/console.h>
#include <zenfold/pc/headless.h>

#include <cstdlib>

#include "fields/field_fixture.h"
#include "zenfold/input.h"
#include "zenfold/pcserv.h"

namespace {

TEST(Beep, SoundsAsSoundDoesWhenNoKeyComes) {
    auto& h = pc::headless();
    zf::sound(33000, 100);
    const long t = h.now_ms();
    zf::beep();
    const auto log = h.speaker_log();
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[2], (std::pair<long, long>{t, log[0].second}));
    // As long, to the clock's hundredth it started in.
    EXPECT_NEAR(log[3].first - log[2].first, 100, 10);
    EXPECT_EQ(log[3].second, 0);
    EXPECT_EQ(h.port(0x61), 0x30) << "the speaker as it was";
}

TEST(Beep, AWaitingKeyEndsItAndStays) {
    auto& h = pc::headless();
    h.wait(30);
    h.scan(72);
    zf::beep();
    const auto log = h.speaker_log();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1].first - log[0].first, 30);
    EXPECT_EQ(h.keys_left(), 2) << "the key is still there, whole";
    EXPECT_EQ(pc::getch(), 0);
    EXPECT_EQ(pc::getch(), 72);
}

// Text pasted all at once: the refused character beeps, and the
// characters after it are typed.
TEST_F(FieldTest, PastedTextOutlastsTheErrorBeep) {
    h.text(
        "a\x89"
        "bc\r");
    char dest[8];
    std::free(zf::wgets(w, kRow, kCol, 3, dest));
    EXPECT_STREQ(dest, "abc");
    EXPECT_EQ(script::beeps(), 1);
    EXPECT_EQ(h.keys_left(), 0);
}

}  // namespace
