// Console mouse records to the PC mouse's events: the place on the
// screen's cells (the screen centred in a larger window), the buttons
// and the wheel.
#include "pc/windows/mouse_records.h"

#include <gtest/gtest.h>
#include <windows.h>

namespace {

using pc::win::MouseRecord;

constexpr std::uint32_t kLeft = FROM_LEFT_1ST_BUTTON_PRESSED, kRight = RIGHTMOST_BUTTON_PRESSED,
                        kMiddle = FROM_LEFT_2ND_BUTTON_PRESSED;

std::uint32_t wheel(int delta) {
    return static_cast<std::uint32_t>(static_cast<std::uint16_t>(delta)) << 16;
}

struct Case {
    const char* what;
    MouseRecord record;
    bool event;
    int x, y, buttons, wheel;
};

TEST(MouseRecords, GiveThePcMouseEvents) {
    // The screen at column 10, row 2 of the window.
    const Case cases[] = {
        {"move to the top-left cell", {10, 2, 0, MOUSE_MOVED}, true, 0, 0, 0, 0},
        {"left press", {12, 5, kLeft, 0}, true, 16, 24, 1, 0},
        {"right press", {89, 26, kRight, 0}, true, 79 * 8, 24 * 8, 2, 0},
        {"middle with left", {20, 3, kMiddle | kLeft, 0}, true, 80, 8, 5, 0},
        {"all let go", {20, 3, 0, 0}, true, 80, 8, 0, 0},
        {"left of and above the screen", {3, 0, 0, MOUSE_MOVED}, true, 0, 0, 0, 0},
        {"below and right of it", {200, 90, 0, MOUSE_MOVED}, true, 79 * 8, 24 * 8, 0, 0},
        {"double click", {11, 2, kLeft, DOUBLE_CLICK}, true, 8, 0, 1, 0},
        {"wheel away from the user", {10, 2, wheel(120), MOUSE_WHEELED}, true, 0, 0, 0, -1},
        {"wheel towards the user", {10, 2, wheel(-120), MOUSE_WHEELED}, true, 0, 0, 0, 1},
        {"two notches at once", {10, 2, wheel(-240), MOUSE_WHEELED}, true, 0, 0, 0, 2},
        {"a fine wheel's part notch", {10, 2, wheel(30), MOUSE_WHEELED}, true, 0, 0, 0, -1},
        {"wheel with left held", {10, 2, wheel(120) | kLeft, MOUSE_WHEELED}, true, 0, 0, 1, -1},
        {"the sideways wheel", {10, 2, wheel(120), MOUSE_HWHEELED}, false, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pc::MouseEvent e;
        ASSERT_EQ(pc::win::pc_mouse_event(c.record, 10, 2, 80, 25, e), c.event);
        if (!c.event) continue;
        EXPECT_EQ(e.x, c.x);
        EXPECT_EQ(e.y, c.y);
        EXPECT_EQ(e.buttons, c.buttons);
        EXPECT_EQ(e.wheel, c.wheel);
    }
}

}  // namespace
