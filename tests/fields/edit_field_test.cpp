#include <gtest/gtest.h>

#include <climits>

#include "fields/field_fixture.h"
#include "input/field_look.h"
#include "pc/machine/machine.h"

using namespace script;

namespace {

struct EditCase {
    const char* name;
    const char* deflt;
    Keys keys;
    int result;
    const char* text;
    const char* shown;
    int beeps;
    int cursor;  // field cell of the cursor afterwards
};

void PrintTo(const EditCase& c, std::ostream* os) {
    *os << c.name;
}

class WeditTest : public FieldTest, public ::testing::WithParamInterface<EditCase> {};

TEST_P(WeditTest, EditsTheDefault) {
    const EditCase& c = GetParam();
    play(c.keys);
    char dest[8] = "garbage";
    EXPECT_EQ(zf::wedit(w, kRow, kCol, 5, dest, c.deflt), c.result);
    EXPECT_STREQ(dest, c.text);
    EXPECT_EQ(shown(5), c.shown);
    EXPECT_EQ(beeps(), c.beeps);
    EXPECT_EQ(h.cursor(), at(c.cursor));
}

INSTANTIATE_TEST_SUITE_P(
    FirstKey, WeditTest,
    ::testing::Values(
        EditCase{"enter_accepts", "Smith", {Enter}, 1, "Smith", "Smith", 0, 0},
        EditCase{"character_replaces", "Smith", {'J', Enter}, 1, "J", "J____", 0, 1},
        EditCase{"backspace_replaces", "Smith", {Bs, 'a', 'b', Enter}, 1, "ab", "ab___", 1, 2},
        EditCase{"refused_key_keeps_rule", "Smith", {1, 'J', Enter}, 1, "J", "J____", 1, 1},
        EditCase{"ignored_key_keeps_default", "Smith", {F1, 'x', Enter}, 1, "xmith", "xmith", 0, 1},
        EditCase{"left_at_start_ignored", "Smith", {Left, 'x', Enter}, 1, "xmith", "xmith", 0, 1}));

INSTANTIATE_TEST_SUITE_P(
    Editing, WeditTest,
    ::testing::Values(
        EditCase{"overwrite", "Smith", {Right, 'a', Enter}, 1, "Saith", "Saith", 0, 2},
        EditCase{
            "insert_at_full_width", "Smith", {Right, Ins, 'c', Enter}, 1, "Scmit", "Scmit", 0, 2},
        EditCase{"insert_at_last_cell",
                 "Smith",
                 {Right, Right, Right, Right, Ins, 'X', Enter},
                 1,
                 "SmitX",
                 "SmitX",
                 0,
                 5},
        EditCase{"insert_with_room", "ab", {Ins, 'x', Enter}, 1, "xab", "xab__", 0, 1},
        EditCase{"append_after_default",
                 "ab",
                 {Right, Right, 'c', 'd', Enter},
                 1,
                 "abcd",
                 "abcd_",
                 0,
                 4},
        EditCase{"full_at_end",
                 "Smith",
                 {Right, Right, Right, Right, Right, '!', Enter},
                 1,
                 "Smith",
                 "Smith",
                 1,
                 5},
        EditCase{
            "right_stops_at_end", "ab", {Right, Right, Right, 'c', Enter}, 1, "abc", "abc__", 0, 3},
        EditCase{"left_moves_back",
                 "Smith",
                 {Right, Right, Left, 'x', Enter},
                 1,
                 "Sxith",
                 "Sxith",
                 0,
                 2},
        EditCase{"backspace_inside_text", "Smith", {Right, Bs, Enter}, 1, "Smith", "Smith", 1, 1},
        EditCase{"backspace_at_end", "ab", {Right, Right, Bs, Enter}, 1, "a", "a____", 0, 1},
        EditCase{"delete_first", "Smith", {Del, Enter}, 1, "mith", "mith_", 0, 0},
        EditCase{"delete_inside", "Smith", {Right, Del, Enter}, 1, "Sith", "Sith_", 0, 1},
        // The fill goes into the old last character's cell, not the field's last cell.
        EditCase{"delete_in_short_text", "ab", {Del, Enter}, 1, "b", "b____", 0, 0},
        EditCase{"delete_at_end_ignored", "ab", {Right, Right, Del, Enter}, 1, "ab", "ab___", 0, 2},
        EditCase{"alt_x_clears", "Smith", {AltX, Enter}, 1, "", "_____", 0, 0},
        EditCase{"alt_d_restores",
                 "Smith",
                 {Right, 'x', Del, Ins, 'y', AltD, Enter},
                 1,
                 "Smith",
                 "Smith",
                 0,
                 0},
        EditCase{"alt_d_after_clear",
                 "Smith",
                 {'J', AltD, Right, 'a', Enter},
                 1,
                 "Saith",
                 "Saith",
                 0,
                 2},
        EditCase{"esc_keeps_edits", "Smith", {Right, 'x', Esc}, 27, "Sxith", "Sxith", 0, 2}));

INSTANTIATE_TEST_SUITE_P(
    PresetExitKeys, WeditTest,
    ::testing::Values(EditCase{"up", "Smith", {Right, 'o', Up}, 72, "Soith", "Soith", 0, 2},
                      EditCase{"pgdn", "Smith", {PgDn}, 81, "Smith", "Smith", 0, 0},
                      EditCase{"home_on_empty", "", {Home}, 71, "", "_____", 0, 0},
                      EditCase{"alt_q", "ab", {'x', AltX, 'y', kExt + 16}, 16, "y", "y____", 0, 1},
                      EditCase{"f1_ignored", "ab", {F1, Enter}, 1, "ab", "ab___", 0, 0}));

TEST_F(FieldTest, ExitKeyIsTheLastKey) {
    play({Right, Down});
    char dest[8];
    EXPECT_EQ(zf::wedit(w, kRow, kCol, 5, dest, "ab"), 80);
    EXPECT_EQ(zf::lastkey_value(), 80);
}

TEST_F(FieldTest, EmptiedExitKeyTableEndsOnlyOnEnterOrEsc) {
    zf::fldexit(0);
    play({Up, PgDn, Home, Enter});
    char dest[8];
    EXPECT_EQ(zf::wedit(w, kRow, kCol, 5, dest, "ab"), 1);
    EXPECT_EQ(beeps(), 0);

    zf::fldexit(59);
    play({Up, F1});
    EXPECT_EQ(zf::wedit(w, kRow, kCol, 5, dest, "ab"), 59);
}

// Left, Right and Del end the field where they have nothing to do, once
// they are exit keys.
TEST_F(FieldTest, KeysAtTheEndsOfTheTextCanBeExitKeys) {
    zf::fldexit(75);
    zf::fldexit(77);
    zf::fldexit(83);
    char dest[8];
    play({Left});
    EXPECT_EQ(zf::wedit(w, kRow, kCol, 5, dest, "ab"), 75);
    play({Right, Left, Right, Right, Right});
    EXPECT_EQ(zf::wedit(w, kRow, kCol, 5, dest, "ab"), 77);
    EXPECT_EQ(h.cursor(), at(2));
    play({Del, Del, Del});
    EXPECT_EQ(zf::wedit(w, kRow, kCol, 5, dest, "ab"), 83);
    EXPECT_STREQ(dest, "");
}

TEST_F(FieldTest, AltXAsExitKeyEndsWithAnEmptyText) {
    zf::fldexit(45);
    play({Right, AltX});
    char dest[8];
    EXPECT_EQ(zf::wedit(w, kRow, kCol, 5, dest, "Smith"), 45);
    EXPECT_STREQ(dest, "");
    EXPECT_EQ(shown(5), "_____");
}

TEST_F(FieldTest, ExitKeyTableHoldsAHundredKeys) {
    zf::fldexit(0);
    for (int k = 0; k < 99; ++k) zf::fldexit(150 + k);
    zf::fldexit(59);  // the 100th
    zf::fldexit(60);  // refused: the table is full
    play({F2, F1});
    char dest[8];
    EXPECT_EQ(zf::wedit(w, kRow, kCol, 5, dest, "ab"), 59);
    play({kExt + 150});
    EXPECT_EQ(zf::wedit(w, kRow, kCol, 5, dest, "ab"), 150);
}

TEST_F(FieldTest, DestAndDefaultInOneBuffer) {
    char text[8] = "Smith";
    play({'J', 'o', AltD, Right, 'a', Enter});
    EXPECT_EQ(zf::wedit(w, kRow, kCol, 5, text, text), 1);
    EXPECT_STREQ(text, "Saith");
}

TEST_F(FieldTest, InsModeShapesTheCursor) {
    play({Ins, Ins, Ins, Enter});
    char dest[8];
    const pc::detail::FastVideo& c = pc::video_cursor();
    zf::wedit(w, kRow, kCol, 5, dest, "ab");
    EXPECT_EQ(std::make_pair(int{c.start}, int{c.end}), std::make_pair(3, 7));
    // Insert mode starts off again in every field, whatever the cursor shows.
    play({Ins, Enter});
    zf::wedit(w, kRow, kCol, 5, dest, "ab");
    EXPECT_EQ(std::make_pair(int{c.start}, int{c.end}), std::make_pair(3, 7));
    play({Ins, Ins, Enter});
    zf::wedit(w, kRow, kCol, 5, dest, "ab");
    EXPECT_EQ(std::make_pair(int{c.start}, int{c.end}), std::make_pair(6, 7));
}

TEST(EditFieldMono, InsModeShapesTheMonochromeCursor) {
    pc::Headless& h = pc::headless();
    h.set_mode(7);
    const int w = zf::wopen(5, 10, 9, 50, 1);
    const pc::detail::FastVideo& c = pc::video_cursor();
    char dest[8];
    script::play({script::Ins, script::Enter});
    zf::wedit(w, 1, 2, 5, dest, "ab");
    EXPECT_EQ(std::make_pair(int{c.start}, int{c.end}), std::make_pair(5, 13));
    script::play({script::Ins, script::Ins, script::Enter});
    zf::wedit(w, 1, 2, 5, dest, "ab");
    EXPECT_EQ(std::make_pair(int{c.start}, int{c.end}), std::make_pair(12, 13));
}

TEST_F(FieldTest, WgetsrInsistsOnAText) {
    play({Esc, Up, 'x', AltX, Enter, 'x', Up});
    char dest[8] = "old";
    zf::wgetsr(w, kRow, kCol, 5, dest);
    EXPECT_STREQ(dest, "x");
    EXPECT_EQ(beeps(), 3);
    EXPECT_EQ(shown(5), "x____");
    EXPECT_EQ(h.keys_left(), 0);
}

}  // namespace

namespace {

// A field far outside its window, at either end of int: editing it
// (insert, move, delete, which all place the cursor at col + index) does
// not overflow (the sanitizer build tells), and edits the text as a field
// inside the window does.
TEST_F(FieldTest, AFieldAtTheEndsOfIntEditsWithoutOverflow) {
    const Keys keys = {Ins, 'a', 'b', Left, 'c', Right, 'd', Del, Bs, Enter};
    play(keys);
    char want[8] = "garbage";
    ASSERT_EQ(zf::wedit(w, kRow, kCol, 5, want, ""), 1);
    for (const int col : {INT_MAX - 1, INT_MAX - 5, INT_MIN}) {
        SCOPED_TRACE(col);
        play(keys);
        char dest[8] = "garbage";
        EXPECT_EQ(zf::wedit(w, 0, col, 5, dest, ""), 1);
        EXPECT_STREQ(dest, want);
    }
}

}  // namespace
