// Menus and the pick list under careless calls: handles of no open menu,
// lists that cannot be on the screen, and texts with control codes.
#include <gtest/gtest.h>

#include <climits>

#include "screen/wintable.h"
#include "screen_fixture.h"
#include "zenfold/input.h"
#include "zenfold/menu.h"
#include "zenfold/screen.h"

namespace {

using careless::changed_outside;

const char* const kOptions[] = {"Open", "Save", "Quit"};

// A menu handle that names no open menu: outside 0 to 7, a slot never
// used, one closed. pmrun gives -1 at once, reading no key and drawing
// nothing; pmclose touches nothing, not even the window that by now has
// the closed menu's old window number.
TEST(CarelessMenus, HandleOfNoOpenMenuIsRefused) {
    careless::paint();
    const int closed = zf::pmopen(2, 2, "", 3, kOptions, 1);
    ASSERT_EQ(closed, 0);
    zf::pmclose(closed);
    const int reused = zf::wopen(2, 2, 6, 10, 1);  // the closed menu's window number
    const auto before = pc::headless().vram();
    pc::headless().text("\r\r");
    for (const int menu : {-1, 8, 50, INT_MIN, INT_MAX, 5, closed}) {
        SCOPED_TRACE(menu);
        EXPECT_EQ(zf::pmrun(menu), -1);
        zf::pmclose(menu);
        EXPECT_EQ(pc::headless().keys_left(), 2);
        EXPECT_EQ(changed_outside(before), "");
        EXPECT_EQ(zf::wrows(reused), 2);  // still open
    }
}

// A menu of separators and lines that cannot be chosen has nothing for the
// bar to rest on: pmrun is -1 at once, where the bar once searched for
// ever.
TEST(CarelessMenus, MenuWithNothingToChooseEndsAtOnce) {
    const char* const lines[] = {"-", "#Read only", "---"};
    const int menu = zf::pmopen(2, 2, "Info", 3, lines, 1);
    ASSERT_EQ(menu, 0);
    const auto shown = pc::headless().vram();
    pc::headless().key(13);
    EXPECT_EQ(zf::pmrun(menu), -1);
    EXPECT_EQ(pc::headless().keys_left(), 1);
    EXPECT_EQ(changed_outside(shown), "");
}

// A menu whose window the caller closed draws nothing when it runs: its
// options would otherwise be drawn wherever the cursor was.
TEST(CarelessMenus, MenuWhoseWindowWasClosedDrawsNothing) {
    careless::paint();
    const auto first = pc::headless().vram();
    const int menu = zf::pmopen(2, 2, "", 3, kOptions, 1);
    zf::wcloseall();
    zf::gotoxy(20, 30);
    pc::headless().key(27);
    EXPECT_EQ(zf::pmrun(menu), -1);
    EXPECT_EQ(changed_outside(first), "");
}

// Options and pick-list strings with control codes are drawn a cell a byte
// inside their window; through DOS a line feed would move the cursor out
// of it, and on the last row scroll the whole screen.
TEST(CarelessMenus, ControlCodesInOptionsStayInTheWindow) {
    careless::paint();
    const auto before = pc::headless().vram();
    const char* const options[] = {"A\nB", "\r\b\t", "C"};
    const int menu = zf::pmopen(20, 2, "", 3, options, 1);  // rows 20-24, columns 2-8
    ASSERT_EQ(menu, 0);
    pc::headless().key(27);
    zf::pmrun(menu);
    EXPECT_EQ(changed_outside(before, 20, 2, 24, 8), "");
    zf::pmclose(menu);

    const char* const strings[] = {"x\ny\n", "\n\n\n"};
    pc::headless().key(27);
    EXPECT_EQ(zf::popup(20, 70, 2, strings, "", 1), -1);
    EXPECT_EQ(changed_outside(before), "");
}

// A pick list with no strings, or one too tall or too far right for the
// screen, is -1 with nothing drawn, before any string is read: the array
// below holds one string, fewer than every count here names.
TEST(CarelessMenus, PickListThatCannotBeShownIsRefused) {
    careless::paint();
    const auto before = pc::headless().vram();
    const char* const one[] = {"only"};
    struct Case {
        int top, left, count;
    };
    for (const Case c : {Case{5, 5, 0}, Case{5, 5, -1}, Case{5, 5, INT_MIN}, Case{0, 0, 24},
                         Case{20, 5, 4}, Case{INT_MAX, 5, 2}, Case{5, INT_MAX, 2}, Case{-1, 5, 2},
                         Case{5, -3, 2}, Case{5, 80, 2}, Case{1, 1, INT_MAX}}) {
        SCOPED_TRACE(testing::Message() << c.top << "," << c.left << "," << c.count);
        EXPECT_EQ(zf::popup(c.top, c.left, c.count, one, "Title", 1), -1);
        EXPECT_EQ(changed_outside(before), "");
        EXPECT_EQ(zf::scr::table.open, 0);
    }
}

// A menu with its corner off the screen opens nothing; INT_MAX corners
// once overflowed the window's rectangle.
TEST(CarelessMenus, MenuOffTheScreenIsRefused) {
    careless::paint();
    const auto before = pc::headless().vram();
    for (const int at : {INT_MAX, INT_MIN, -1, 25}) {
        EXPECT_EQ(zf::pmopen(at, 2, "T", 3, kOptions, 1), -1);
        EXPECT_EQ(zf::pmopen(2, at + (at == 25 ? 55 : 0), "T", 3, kOptions, 1), -1);
    }
    EXPECT_EQ(changed_outside(before), "");
    EXPECT_EQ(zf::scr::table.open, 0);
    EXPECT_EQ(zf::pmopen(2, 2, "T", 3, kOptions, 1), 0);  // every slot is still free
}

}  // namespace
