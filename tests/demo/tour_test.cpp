// The windows tour, step by step on the headless host, and run through by
// a held key.
#include "demo/tour.h"

#include <string>

#include "demo/demo.h"
#include "demo_fixture.h"
#include "zenfold/screen.h"

namespace demotest {
namespace {

class Tour : public ::testing::Test {
protected:
    // The frame the tour starts from: the help and clock windows as the
    // demonstration opens them.
    void SetUp() override {
        zf::setmscroll(1);
        zf::cls();
        zf::setattr(0x4F);
        demo::helpwin = zf::wopen(20, 6, 24, 74, 2);
        demo::showhelp(demo::kHelpMenu);
        zf::setattr(0x20);
        demo::clockwin = zf::wopen(1, 61, 4, 78, 1);
        before = h.vram();
    }

    // Steps from..to with no key pressed: every delay runs its time out.
    void steps(int from, int to) {
        for (int s = from; s <= to; ++s) demo::tour_step(s);
    }

    // The text of screen columns [from, to] of a row.
    std::string text(int row, int from, int to) const {
        std::string t;
        for (int c = from; c <= to; ++c) t += static_cast<char>(h.cell(row, c).ch);
        return t;
    }
    bool shows(int row, const std::string& s) const {
        return text(row, 0, 79).find(s) != std::string::npos;
    }
    bool blank(int row, int from, int to) const {
        return text(row, from, to).find_first_not_of(' ') == std::string::npos;
    }

    pc::Headless& h = pc::headless();
    std::vector<unsigned char> before;
};

TEST_F(Tour, ThreeWindowsOverlapWithCOnTop) {
    steps(1, 4);
    EXPECT_TRUE(shows(22, "Hit any key or wait for the program to continue.")) << h.dump();
    // The clock window is gone: what lay beneath it shows.
    EXPECT_EQ(h.cell(1, 78).ch, ' ');
    EXPECT_EQ(h.cell(1, 78).attr, 0x07);
    // A and B have the shaded border without a title, C the single line.
    EXPECT_EQ(h.cell(0, 0).ch, 176);
    EXPECT_EQ(h.cell(0, 5).ch, 176);
    EXPECT_EQ(h.cell(0, 0).attr, 0x0C);
    EXPECT_EQ(h.cell(4, 73).ch, 176);
    EXPECT_EQ(h.cell(4, 73).attr, 0x09);
    EXPECT_EQ(h.cell(8, 2).ch, 218);
    EXPECT_EQ(h.cell(13, 72).ch, 217);
    EXPECT_EQ(h.cell(8, 2).attr, 0x05);
    // Each was cleared after its border changed.
    EXPECT_TRUE(blank(1, 1, 69));
    EXPECT_TRUE(blank(5, 4, 72));
    for (int r = 9; r <= 12; ++r) EXPECT_TRUE(blank(r, 3, 71)) << h.dump();
    EXPECT_EQ(h.cell(10, 40).attr, 0x05);
}

TEST_F(Tour, BIsMovedToRowThreeColumnThree) {
    steps(1, 8);
    // B: blue on grey, border style 5, its corner at 3,3.
    EXPECT_EQ(h.cell(3, 3).ch, '+') << h.dump();
    EXPECT_EQ(h.cell(3, 3).attr, 0x71);
    EXPECT_EQ(h.cell(8, 73).ch, '+');
    EXPECT_EQ(h.cell(5, 3).ch, '|');
    EXPECT_EQ(text(3, 5, 21), "| Active Window |");
    EXPECT_TRUE(shows(5, "Additionally, they can be 'moved' a space at a time."));
    // A, brought to the front before B, has the single line again.
    EXPECT_EQ(h.cell(0, 0).ch, 218);
    EXPECT_EQ(h.cell(0, 0).attr, 0x0C);
    // What B uncovered while it moved: A's inside and C's border.
    EXPECT_EQ(h.cell(13, 72).ch, 217);
}

TEST_F(Tour, CountingScrollsBetweenTheFrozenLines) {
    steps(1, 15);
    // D at rows 1-17, columns 4-75; inner rows 2-16.
    EXPECT_EQ(h.cell(1, 4).ch, 218);
    EXPECT_EQ(h.cell(1, 4).attr, 0x1F);
    EXPECT_EQ(text(1, 6, 22), "\xB4 Window Output \xC3");
    EXPECT_TRUE(shows(2, "Freeze this line.")) << h.dump();
    EXPECT_TRUE(shows(16, "Freeze this line."));
    EXPECT_EQ(text(3, 5, 16), "Counting: 37");
    EXPECT_EQ(text(15, 5, 16), "Counting: 49");
    EXPECT_EQ(h.cell(9, 40).attr, 0x1F);
    EXPECT_FALSE(h.cursor_visible());
}

TEST_F(Tour, LineTwoIsDeletedAndALineInserted) {
    steps(1, 17);
    EXPECT_TRUE(shows(9, "Line One")) << h.dump();
    EXPECT_TRUE(shows(10, "This line was inserted!"));
    EXPECT_TRUE(shows(11, "Line Three"));
    EXPECT_FALSE(shows(10, "Line Two"));
    EXPECT_TRUE(shows(4, "+ The plus sign is at 2,2 via wputat()."));
    EXPECT_EQ(h.cell(4, 7).ch, '+');
}

TEST_F(Tour, BlankedLinesAndTheMessage) {
    steps(1, 18);
    EXPECT_TRUE(blank(9, 5, 74)) << h.dump();
    EXPECT_TRUE(shows(10, "We just used wblank() to eliminate those lines."));
    EXPECT_TRUE(blank(11, 5, 74));
    EXPECT_TRUE(shows(12, "Note that messages like titles can be put on windows."));
    const std::string message = "\xB4 This is a message \xC3";
    EXPECT_EQ(text(17, 4, 75).find(message), (72 - message.size()) / 2) << h.dump();
}

// Output takes no program time on this host, so the measurement shows 0
// unless something else runs between the two timer calls (or the first
// call is missing and the count runs from midnight).
TEST_F(Tour, TimerMeasuresOnlyTheFiftyLines) {
    steps(1, 11);
    EXPECT_EQ(text(14, 5, 16), "Fast output!") << h.dump();
    EXPECT_EQ(text(15, 5, 52), "Using the ZFK timer() routine we calculated that");
    EXPECT_EQ(text(16, 5, 48), "those 50 lines of output took 0 timer ticks.");
    EXPECT_TRUE(h.cursor_visible());
}

TEST_F(Tour, ColourLinesEndInYellowOnGrey) {
    steps(1, 12);
    // The fifteen lines are the last ones written; the last is at the bottom.
    for (int i = 0; i < 15; ++i) {
        const int row = 16 - i;
        EXPECT_EQ(text(row, 5, 25), "Window text in color!") << h.dump();
        EXPECT_EQ(h.cell(row, 5).attr, 0x7E - i);
    }
}

// Each delay ends at the next key, so a held key runs the tour through at
// once; one key fewer than the tour has delays leaves its last wait hungry.
TEST_F(Tour, HeldKeyRunsEveryStep) {
    constexpr int kDelays = 32;
    for (int i = 0; i < kDelays; ++i) h.key('x');
    h.key(demotest::kEnter);
    demo::demowindows();
    EXPECT_EQ(h.keys_left(), 0);
    EXPECT_LT(h.now_ms(), 1000);
    EXPECT_TRUE(shows(22, "Hit the enter key when you are ready to go on."));
    // Back as before once the main help is up again, with a new clock
    // window where the old one was.
    demo::showhelp(demo::kHelpMenu);
    EXPECT_EQ(h.vram(), before) << h.dump();
    EXPECT_NE(demo::clockwin, -1);
}

TEST_F(Tour, OneKeyFewerThanItsDelaysStillWaitsForEnter) {
    for (int i = 0; i < 31; ++i) h.key('x');
    h.key(demotest::kEnter);
    EXPECT_THROW(demo::demowindows(), pc::ScriptExhausted);
    EXPECT_TRUE(shows(4, "This is just a sampling of the windowing routines,")) << h.dump();
}

}  // namespace
}  // namespace demotest
