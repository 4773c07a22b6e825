// The README's golden test: an order typed into the real program in a
// terminal, recorded (fixtures/order.zfrec), replayed and held to the
// screen and the printed page it ended with (golden/).
#include <gtest/gtest.h>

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

}  // namespace
