#include <gtest/gtest.h>

#include "fields/field_fixture.h"

using namespace script;

namespace {

struct IntCase {
    const char* name;
    Keys keys;
    int value;
    const char* shown;  // the field afterwards
    int beeps;
    int cursor;  // field cell of the cursor afterwards
};

void PrintTo(const IntCase& c, std::ostream* os) {
    *os << c.name;
}

class WgetintTest : public FieldTest, public ::testing::WithParamInterface<IntCase> {};

TEST_P(WgetintTest, ReadsDigitsOnly) {
    const IntCase& c = GetParam();
    play(c.keys);
    int value = 12345;
    EXPECT_EQ(zf::wgetint(w, kRow, kCol, 5, &value), c.value);
    EXPECT_EQ(value, c.value);
    EXPECT_EQ(shown(5), c.shown);
    EXPECT_EQ(beeps(), c.beeps);
    EXPECT_EQ(h.cursor(), at(c.cursor));
    EXPECT_EQ(h.keys_left(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, WgetintTest,
    ::testing::Values(
        IntCase{"leading_zeros", {'0', '0', '7', Enter}, 7, "007__", 0, 3},
        IntCase{"low_16_bits", {'4', '0', '0', '0', '0', Enter}, -25536, "40000", 0, 5},
        IntCase{"refused_keys", {'1', 'a', '-', Tab, 127, 200, '2', Enter}, 12, "12___", 5, 2},
        IntCase{"extended_key_refused_whole", {Left, F1, '9', Enter}, 9, "9____", 2, 1},
        IntCase{"enter_on_empty", {Enter, '5', Enter}, 5, "5____", 1, 1},
        IntCase{"full_width", {'1', '2', '3', '4', '5', '6', Enter}, 12345, "12345", 1, 5},
        IntCase{"backspace", {'1', '2', Bs, Bs, Bs, '3', Enter}, 3, "3____", 1, 1}));

struct IntdCase {
    const char* name;
    int deflt;
    Keys keys;
    int value;
    const char* shown;
    int beeps;
    int cursor;
};

void PrintTo(const IntdCase& c, std::ostream* os) {
    *os << c.name;
}

class WgetintdTest : public FieldTest, public ::testing::WithParamInterface<IntdCase> {};

TEST_P(WgetintdTest, DefaultOnlyOnScreen) {
    const IntdCase& c = GetParam();
    play(c.keys);
    int value = 0;
    EXPECT_EQ(zf::wgetintd(w, kRow, kCol, 5, &value, c.deflt), c.value);
    EXPECT_EQ(value, c.value);
    EXPECT_EQ(shown(5), c.shown);
    EXPECT_EQ(beeps(), c.beeps);
    EXPECT_EQ(h.cursor(), at(c.cursor));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, WgetintdTest,
    ::testing::Values(
        IntdCase{"enter_takes_default", 25, {Enter}, 25, "25___", 0, 0},
        IntdCase{"negative_default", -7, {Enter}, -7, "-7___", 0, 0},
        IntdCase{"first_key_wipes", 25, {'3', Enter}, 3, "3____", 0, 1},
        IntdCase{"erased_back_to_default", 25, {'3', Bs, Enter}, 25, "_____", 0, 0},
        IntdCase{"wiped_again_after_erase", 25, {'3', Bs, '4', Enter}, 4, "4____", 0, 1},
        IntdCase{"backspace_first", 25, {Bs, Enter}, 25, "_____", 1, 0},
        IntdCase{"refused_key_keeps_default", 25, {'x', Up, Enter}, 25, "25___", 2, 0}));

TEST_F(FieldTest, RangeRefusesWithTwoBeepsAndAnEmptyField) {
    play({'1', '2', '3', Enter, '0', Enter, '1', '0', Enter});
    int value = 0;
    EXPECT_EQ(zf::wgetintr(w, kRow, kCol, 3, &value, 1, 10), 10);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(beeps(), 4);
    EXPECT_EQ(shown(3), "10_");
}

TEST_F(FieldTest, RangeRedrawsTheFieldAfterARefusal) {
    play({'1', '2', '3', Enter});
    int value = 0;
    EXPECT_THROW(zf::wgetintr(w, kRow, kCol, 3, &value, 1, 10), pc::ScriptExhausted);
    EXPECT_EQ(shown(3), "___");
    EXPECT_EQ(h.cursor(), at(0));
    EXPECT_EQ(beeps(), 2);
}

TEST_F(FieldTest, RangeWithDefaultShowsTheDefaultAgain) {
    play({'9', '9', Enter});
    int value = 0;
    EXPECT_THROW(zf::wgetintrd(w, kRow, kCol, 3, &value, 1, 10, 5), pc::ScriptExhausted);
    EXPECT_EQ(shown(3), "5__");
    EXPECT_EQ(beeps(), 2);
}

TEST_F(FieldTest, RangeWithDefaultAcceptsOrRefusesTheDefault) {
    play({Enter});
    int value = 0;
    EXPECT_EQ(zf::wgetintrd(w, kRow, kCol, 3, &value, 1, 10, 5), 5);
    EXPECT_EQ(beeps(), 0);

    // A default outside the range is refused like a typed value.
    play({Enter, Enter, '7', Enter});
    EXPECT_EQ(zf::wgetintrd(w, kRow, kCol, 3, &value, 1, 10, 25), 7);
    EXPECT_EQ(value, 7);
    EXPECT_EQ(beeps(), 4);
}

TEST_F(FieldTest, WfieldDrawsAnEmptyField) {
    zf::wputat(w, kRow, 0, "abcdefghij");
    zf::wfield(w, kRow, kCol, 4);
    EXPECT_EQ(shown(4), "____");
    EXPECT_EQ(h.screen_text(kScreenRow, kScreenCol - 3, kScreenRow, kScreenCol + 8),
              "│ab____ghij ");
    EXPECT_EQ(h.cursor(), at(0));
}

}  // namespace
