// The mouse driver (int 33h) over the headless host's scripted mouse.
#include <gtest/gtest.h>
#include <zenfold/pc/console.h>
#include <zenfold/pc/headless.h>
#include <zenfold/pc/services.h>

#include "pc/machine/screen_picture.h"

namespace {

pc::Regs int33(int function, int bx = 0, int cx = 0, int dx = 0) {
    pc::Regs r;
    r.set_ax(static_cast<std::uint16_t>(function));
    r.set_bx(static_cast<std::uint16_t>(bx));
    r.set_cx(static_cast<std::uint16_t>(cx));
    r.set_dx(static_cast<std::uint16_t>(dx));
    pc::int86(0x33, r);
    return r;
}

TEST(Int33, ResetPositionButtonsAndCounts) {
    auto& h = pc::headless();
    pc::Regs r = int33(0x00);
    EXPECT_EQ(r.ax(), 0xFFFF);
    EXPECT_EQ(r.bx(), 3);
    r = int33(0x03);
    EXPECT_EQ(r.cx(), 320);
    EXPECT_EQ(r.dx(), 96);

    h.press(4, 10);
    h.release(5, 11);
    h.click(6, 12, 1);
    h.press(7, 13);
    r = int33(0x03);
    EXPECT_EQ(r.bx(), 1) << "the left button is down";
    EXPECT_EQ(r.cx(), 13 * 8);
    EXPECT_EQ(r.dx(), 7 * 8);
    r = int33(0x05, 0);
    EXPECT_EQ(r.bx(), 2) << "two presses of the left button";
    EXPECT_EQ(r.cx(), 13 * 8);
    EXPECT_EQ(r.dx(), 7 * 8);
    EXPECT_EQ(int33(0x05, 0).bx(), 0) << "counted once";
    r = int33(0x06, 0);
    EXPECT_EQ(r.bx(), 1);
    EXPECT_EQ(r.cx(), 11 * 8);
    r = int33(0x05, 1);
    EXPECT_EQ(r.bx(), 1);
    EXPECT_EQ(r.dx(), 6 * 8);
    EXPECT_EQ(int33(0x06, 1).bx(), 1);
}

TEST(Int33, RangesPositionAndTheWheel) {
    auto& h = pc::headless();
    int33(0x00);
    int33(0x07, 0, 160, 80);  // given the wrong way round
    int33(0x08, 0, 16, 64);
    int33(0x04, 0, 600, 0);
    pc::Regs r = int33(0x03);
    EXPECT_EQ(r.cx(), 160);
    EXPECT_EQ(r.dx(), 16);
    h.wheel(24, 79, 3);
    h.wheel(24, 79, -1);
    r = int33(0x03);
    EXPECT_EQ(r.bh, 2);
    EXPECT_EQ(r.cx(), 160) << "held inside the range";
    EXPECT_EQ(r.dx(), 64);
    EXPECT_EQ(int33(0x03).bh, 0);
}

TEST(Int33, ThePointerInvertsItsCellOnlyWhereItShows) {
    auto& h = pc::headless();
    h.poke(3, 4, {'A', 0x1E});
    int33(0x00);
    h.mouse_move(3, 4);
    int33(0x03);
    const auto shown = [] {
        const pc::ScreenPicture p = pc::screen_picture();
        return pc::Cell{p.cells[(3 * 80 + 4) * 2], p.cells[(3 * 80 + 4) * 2 + 1]};
    };
    EXPECT_EQ(shown().attr, 0x1E) << "hidden after a reset";
    int33(0x01);
    EXPECT_EQ(shown().ch, 'A');
    EXPECT_EQ(shown().attr, 0x61) << "colours inverted, intensity and blink off";
    EXPECT_EQ(h.cell(3, 4).attr, 0x1E) << "video memory holds the program's cell";
    h.poke(3, 4, {'B', 0x07});  // written underneath
    EXPECT_EQ(shown().ch, 'B');
    EXPECT_EQ(shown().attr, 0x70);
    int33(0x0A, 0, 0x00FF, 0x4F00);  // a red block
    EXPECT_EQ(shown().ch, 'B');
    EXPECT_EQ(shown().attr, 0x4F);
    int33(0x02);
    EXPECT_EQ(shown().attr, 0x07);
    int33(0x01);
    int33(0x02);
    int33(0x02);
    int33(0x01);
    EXPECT_EQ(shown().attr, 0x07) << "hidden twice, shown once";
}

TEST(Int33, KeysAndMouseEventsKeepTheirOrderAndTime) {
    auto& h = pc::headless();
    h.wait(100);
    h.click(1, 1);
    h.wait(200);
    h.key('x');
    EXPECT_FALSE(pc::wait_input()) << "the click comes first";
    EXPECT_EQ(h.now_ms(), 100);
    EXPECT_TRUE(pc::mouse_waiting());
    EXPECT_EQ(int33(0x05, 0).bx(), 1);
    EXPECT_FALSE(pc::mouse_waiting());
    EXPECT_TRUE(pc::wait_input());
    EXPECT_EQ(pc::getch(), 'x');
    EXPECT_EQ(h.now_ms(), 300);
    // A click nobody asks about does not hold the keys up.
    h.click(2, 2);
    h.key('y');
    EXPECT_EQ(pc::getch(), 'y');
}

}  // namespace
