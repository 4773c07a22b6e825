#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>

#include "fields/field_fixture.h"

using namespace script;

namespace {

struct StringCase {
    const char* name;
    const char* deflt;  // null: wgets
    Keys keys;
    const char* text;
    const char* shown;
    int beeps;
    int cursor;  // field cell of the cursor afterwards
};

void PrintTo(const StringCase& c, std::ostream* os) {
    *os << c.name;
}

class StringFieldTest : public FieldTest, public ::testing::WithParamInterface<StringCase> {};

TEST_P(StringFieldTest, ReadsPrintableText) {
    const StringCase& c = GetParam();
    play(c.keys);
    char dest[8];
    std::unique_ptr<char, decltype(&std::free)> copy(
        c.deflt ? zf::wgetsd(w, kRow, kCol, 3, dest, c.deflt) : zf::wgets(w, kRow, kCol, 3, dest),
        &std::free);
    EXPECT_STREQ(dest, c.text);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy.get(), dest);
    EXPECT_STREQ(copy.get(), c.text);
    EXPECT_EQ(shown(3), c.shown);
    EXPECT_EQ(beeps(), c.beeps);
    EXPECT_EQ(h.cursor(), at(c.cursor));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, StringFieldTest,
    ::testing::Values(
        StringCase{"full_width", nullptr, {'a', 'b', 'c', 'd', Enter}, "abc", "abc", 1, 3},
        StringCase{"empty_field", nullptr, {Bs, Enter, 'x', Enter}, "x", "x__", 2, 1},
        StringCase{"backspace_erases", nullptr, {'a', 'b', Bs, 'c', Enter}, "ac", "ac_", 0, 2},
        StringCase{"erased_cell_keeps_cursor", nullptr, {'a', 'b', Bs, Enter}, "a", "a__", 0, 1},
        StringCase{"refused_codes", nullptr, {'x', 1, 127, 200, Up, ' ', Enter}, "x ", "x _", 4, 2},
        StringCase{"default_wiped", "abc", {'x', Enter}, "x", "x__", 0, 1},
        StringCase{"default_taken", "abc", {Enter}, "abc", "abc", 0, 0},
        StringCase{"default_after_erase", "abc", {'x', Bs, Enter}, "abc", "___", 0, 0},
        StringCase{"default_refused_key", "abc", {Tab, Enter}, "abc", "abc", 1, 0}));

TEST_F(FieldTest, WgetsdDestMayBeTheDefault) {
    char text[8] = "abc";
    play({Enter});
    std::free(zf::wgetsd(w, kRow, kCol, 3, text, text));
    EXPECT_STREQ(text, "abc");
}

TEST_F(FieldTest, WgetsWithoutHeapStillFillsDest) {
    play({'o', 'k', Enter});
    char dest[8];
    h.fail_allocs(0);
    EXPECT_EQ(zf::wgets(w, kRow, kCol, 3, dest), nullptr);
    EXPECT_STREQ(dest, "ok");
}

}  // namespace
