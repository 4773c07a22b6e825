// The README's golden test: an order typed into the real program in a
// terminal, recorded (fixtures/order.zfrec), replayed and held to the
// screen and the printed page it ended with (golden/).
#include <gtest/gtest.h>

#include "cast_player.h"
#include "common/temp_dir.h"
#include "order/order_main.h"
#include "zenfold/pc/headless.h"

namespace {

TEST(OrderGolden, TheRecordedOrderEndsOnTheSameScreenAndPage) {
    const std::string src = ZENFOLD_SOURCE_DIR "/tests/record/";
    pc::Headless::Golden what;
    what.printed = true;
    EXPECT_EQ(
        pc::headless().golden(src + "fixtures/order.zfrec", zfkorder_main, src + "golden", what),
        "");
    EXPECT_NE(pc::headless().printed().find("Quill Data"), std::string::npos);
}

// The same recording as an asciicast: played in a terminal emulator, its
// last frame is the screen the order ended on.
TEST(OrderGolden, TheRecordingAsAnAsciicastEndsOnTheSameScreen) {
    test_support::TempDir dir;
    const std::string cast = (dir / "order.cast").string();
    pc::Headless& h = pc::headless();
    h.cast(cast);
    h.keep_frames();
    h.replay(ZENFOLD_SOURCE_DIR "/tests/record/fixtures/order.zfrec");
    EXPECT_EQ(zfkorder_main(), 0);
    h.stop_cast();
    const auto frames = h.frames();
    ASSERT_FALSE(frames.empty());
    recordtest::CastPlayer player;
    EXPECT_GT(player.play(cast), 10);
    std::string shown;
    for (int r = 0; r < 25; ++r) shown += (r ? "\n" : "") + player.row(r);
    EXPECT_EQ(shown, frames.back().text);
}

}  // namespace
