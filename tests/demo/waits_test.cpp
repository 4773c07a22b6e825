// The two waits for Enter, the clock that one of them keeps running, and
// the Sound screen's tune.
#include <string>

#include "demo/demo.h"
#include "demo_fixture.h"

namespace demotest {
namespace {

using Wait = void (*)();

class Waits : public Demo, public ::testing::WithParamInterface<Wait> {};

TEST_P(Waits, SwallowEveryKeyButEnter) {
    h.text("aZ9 ");
    h.key(kEsc);
    h.scan(59);  // F1
    h.scan(72);  // Up
    h.key(8);
    h.key(kEnter);
    h.key('n');
    GetParam()();
    EXPECT_EQ(h.keys_left(), 1);
}

INSTANTIATE_TEST_SUITE_P(WaitenterAndWaitclock, Waits,
                         ::testing::Values(&demo::waitenter, &demo::waitclock),
                         [](const auto& info) {
                             return std::string(info.index == 0 ? "waitenter" : "waitclock");
                         });

TEST_F(Demo, WaitclockKeepsTheClockRunningAndWaitenterDoesNot) {
    h.wait(2600);
    h.key(kEnter);
    demo::waitclock();
    EXPECT_EQ(h.row_text(3).substr(62, 15), " Time: 14:05:03") << h.dump();
    h.wait(2000);
    h.key(kEnter);
    demo::waitenter();
    EXPECT_EQ(h.row_text(3).substr(62, 15), " Time: 14:05:03");
}

TEST_F(Demo, NoClockIsDrawnWhenAKeyIsAlreadyWaiting) {
    h.key('x');
    demo::showclock();
    EXPECT_EQ(h.cell(2, 62).ch, ' ');
    EXPECT_EQ(h.keys_left(), 1);
}

// Notes the speaker started, and the time it last fell silent.
struct Played {
    int notes = 0;
    long silent_at = -1;
};

Played played(const pc::Headless& h) {
    Played p;
    for (const auto& [ms, centi_hz] : h.speaker_log()) {
        if (centi_hz != 0) ++p.notes;
        if (centi_hz == 0) p.silent_at = ms;
    }
    return p;
}

TEST_F(Demo, SoundScreenPlaysATuneToItsEnd) {
    keys({'s'});
    run();
    const Played p = played(h);
    EXPECT_EQ(p.notes, 15);
    EXPECT_GT(p.silent_at, 3000);  // a phrase of a few seconds
    EXPECT_LT(p.silent_at, 6000);
    EXPECT_EQ(h.speaker_log().back().second, 0);
    EXPECT_NE(h.row_text(6).find("Sound Functions"), std::string::npos);
}

// The first key of the tune only stops it; Enter stops it and leaves.
TEST_F(Demo, AKeyStopsTheTune) {
    keys({'s', 'x'});  // 'x' 200 ms after the screen opened
    run();
    const Played p = played(h);
    EXPECT_LE(p.notes, 2);
    EXPECT_LT(p.silent_at, 600);
    EXPECT_NE(h.row_text(6).find("Sound Functions"), std::string::npos) << h.dump();
}

TEST_F(Demo, EnterDuringTheTuneLeavesTheScreen) {
    keys({'s', kEnter});
    run();
    EXPECT_LE(played(h).notes, 2);
    expect_main_screen();
}

TEST_F(Demo, ExtendedKeyStopsTheTuneAndIsSwallowedWhole) {
    keys({'s', kExt + 13});  // its second byte left behind would read as Enter
    run();
    EXPECT_EQ(h.keys_left(), 0);
    EXPECT_NE(h.row_text(6).find("Sound Functions"), std::string::npos) << h.dump();
}

}  // namespace
}  // namespace demotest
