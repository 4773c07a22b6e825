/*
 * Checks beeps by noting the headless clock, sounding one and comparing the speaker log and
 * elapsed time, then checks that the field setters store a value and report it for -1.
 */
#include <gtest/gtest.h>
#include <zenfold/pc/headless.h>

#include "input/field_look.h"
#include "zenfold/input.h"

namespace {

TEST(Beep, IsThreeHundredThirtyHertzForATenthOfASecond) {
    auto& h = pc::headless();
    const long start = h.now_ms();
    zf::beep();
    const auto log = h.speaker_log();
    ASSERT_EQ(log.size(), 2u);
    // Log entries pair a time in milliseconds with a tone in hundredths of a hertz: 119318000 /
    // 3615 gives 33006, or 330.06 Hz.
    EXPECT_EQ(log[0], std::make_pair(start, 119318000L / 3615));
    EXPECT_EQ(log[1].second, 0);
    EXPECT_NEAR(log[1].first - start, 100, 60);
}

TEST(Beep, SetbeepChangesToneAndLength) {
    auto& h = pc::headless();
    zf::setbeep(0, 500);  // half a second of silence
    long start = h.now_ms();
    zf::beep();
    // A zero tone logs nothing, yet the beep still takes its full length.
    EXPECT_TRUE(h.speaker_log().empty());
    EXPECT_NEAR(h.now_ms() - start, 500, 60);

    zf::setbeep(0, 0);
    start = h.now_ms();
    zf::beep();
    EXPECT_LE(h.now_ms() - start, 1);

    zf::setbeep(44000, 200);
    start = h.now_ms();
    zf::beep();
    ASSERT_EQ(h.speaker_log().size(), 2u);
    // The timer divides by whole numbers, so 44000 asked for comes out as 119318000 / 2711 =
    // 44012.
    EXPECT_EQ(h.speaker_log()[0].second, 119318000L / 2711);
    EXPECT_NEAR(h.speaker_log()[1].first - start, 200, 60);
}

TEST(FieldLook, SettersQueryWithMinusOne) {
    pc::headless();
    EXPECT_EQ(zf::fldattr(-1), 7);
    EXPECT_EQ(zf::fldchar(-1), 32);
    EXPECT_EQ(zf::fldattr(112), 112);
    EXPECT_EQ(zf::fldchar('.'), '.');
    EXPECT_EQ(zf::fldattr(-1), 112);
    EXPECT_EQ(zf::fldchar(-1), '.');
    EXPECT_EQ(zf::field_attr(), 112);
    EXPECT_EQ(zf::field_char(), '.');
    EXPECT_EQ(zf::lastkey_value(), 0);
    zf::set_lastkey(75);
    EXPECT_EQ(zf::lastkey_value(), 75);
}

}  // namespace
