// Fields and yes/no queries with the mouse: a click in an editing field
// puts the cursor there, a click on the answer shown takes it.
#include <gtest/gtest.h>
#include <zenfold/pc/headless.h>

#include "fields/field_fixture.h"
#include "zenfold/input.h"

namespace {

TEST_F(FieldTest, AClickInTheEditingFieldMovesTheCursorWithinTheText) {
    struct Case {
        int cell;  // clicked, from the field's first
        const char* typed;
        const char* result;
    };
    const Case cases[] = {
        {1, "X", "aXbc"},   // between a and b, inserting
        {0, "X", "Xabc"},   // the first cell
        {4, "X", "abcX"},   // past the text: its end
        {-1, "X", "abcX"},  // left of the field: nothing moves
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        h.text("abc");
        // Apart in time: the driver tells a program of the last press only.
        h.wait(50);
        h.click(kScreenRow, kScreenCol + c.cell);
        h.wait(50);
        h.click(kScreenRow + 1, kScreenCol);  // off the field: nothing
        h.keystroke(0x52E0);                  // Ins
        h.text(c.typed);
        h.key(13);
        char dest[8];
        EXPECT_EQ(zf::wedit(w, kRow, kCol, 5, dest, ""), 1);
        EXPECT_STREQ(dest, c.result);
        EXPECT_EQ(h.keys_left(), 0);
        zf::setcursor(6, 7);
    }
}

TEST_F(FieldTest, AClickOnTheAnswerShownTakesIt) {
    h.click(kScreenRow, kScreenCol + 1);
    EXPECT_EQ(zf::wgetynd(w, kRow, kCol, 0), 0);
    h.click(kScreenRow, kScreenCol + 2);
    EXPECT_EQ(zf::wgetynd(w, kRow, kCol, 1), 1);
    // Elsewhere, or with no answer shown, a click answers nothing.
    h.click(kScreenRow, kScreenCol + 3);
    h.key('n');
    EXPECT_EQ(zf::wgetynd(w, kRow, kCol, 1), 0);
    h.click(kScreenRow, kScreenCol);
    h.key('y');
    EXPECT_EQ(zf::wgetyn(w, kRow, kCol), 1);
    EXPECT_EQ(h.keys_left(), 0);
}

}  // namespace
