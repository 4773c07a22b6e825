// The menus and the pick list with the mouse: a click chooses, the wheel
// moves the bar.
#include <gtest/gtest.h>
#include <zenfold/pc/headless.h>

#include "zenfold/input.h"
#include "zenfold/menu.h"

namespace {

const char* const kOptions[] = {"Alpha", "-", "Gamma", "Delta"};
constexpr int kTop = 5, kLeft = 20;  // options on rows 6 to 9, columns 21 to 27

const char* const kList[] = {" one ", " two ", " three "};
constexpr int kListTop = 10, kListLeft = 40;  // strings on rows 11 to 13, columns 41 to 47

TEST(MenuMouse, AClickOrTheWheelChooses) {
    struct Case {
        const char* name;
        void (*script)(pc::Headless&);
        int chosen;
    };
    const Case cases[] = {
        {"click_an_option", [](pc::Headless& h) { h.click(kTop + 4, kLeft + 3); }, 3},
        {"click_the_separator_then_an_option",
         [](pc::Headless& h) {
             h.click(kTop + 2, kLeft + 3);
             h.click(kTop + 3, kLeft + 1);
         },
         2},
        {"click_outside_then_enter",
         [](pc::Headless& h) {
             h.click(kTop + 1, kLeft + 30);
             h.key(13);
         },
         0},
        {"wheel_down_skips_the_separator",
         [](pc::Headless& h) {
             h.wheel(0, 0, 1);
             h.key(13);
         },
         2},
        {"wheel_up_wraps",
         [](pc::Headless& h) {
             h.wheel(0, 0, -1);
             h.key(13);
         },
         3},
        {"right_button_is_no_click",
         [](pc::Headless& h) {
             h.click(kTop + 4, kLeft + 3, 1);
             h.key(13);
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& h = pc::headless();
        h.reset();
        const int menu = zf::pmopen(kTop, kLeft, "", 4, kOptions, 1);
        ASSERT_GE(menu, 0);
        c.script(h);
        EXPECT_EQ(zf::pmrun(menu), c.chosen);
        EXPECT_EQ(h.keys_left(), 0);
        zf::pmclose(menu);
    }
}

TEST(MenuMouse, APickListAnswersTheMouseToo) {
    auto& h = pc::headless();
    h.click(kListTop + 3, kListLeft + 2);
    EXPECT_EQ(zf::popup(kListTop, kListLeft, 3, kList, "", 1), 2);
    h.wheel(0, 0, 2);
    h.key(13);
    EXPECT_EQ(zf::popup(kListTop, kListLeft, 3, kList, "", 1), 2);
    h.click(kListTop, kListLeft + 2);  // the border
    h.key(27);
    EXPECT_EQ(zf::popup(kListTop, kListLeft, 3, kList, "", 1), -1);
}

}  // namespace
