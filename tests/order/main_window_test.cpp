// The main window: prompts and fields share the row currow, which follows
// the cursor down to the bottom of the scrolling region and stays there.
#include "order/main_window.h"

#include <gtest/gtest.h>
#include <zenfold/pc/headless.h>

#include <string>

#include "order/order_main.h"
#include "order_script.h"

using namespace order_test;

namespace {

const std::string kBlank(80, ' ');

void expect_blank_row(int row) {
    pc::Headless& h = pc::headless();
    EXPECT_EQ(h.row_text(row), kBlank) << "row " << row << "\n" << h.dump();
    for (int c = 0; c < 80; ++c) EXPECT_EQ(h.cell(row, c).attr, 0x1F) << row << ", " << c;
}

TEST(MainWindow, BannerAndIntroduction) {
    pc::Headless& h = pc::headless();
    EXPECT_THROW(zfkorder_main(), pc::ScriptExhausted);
    EXPECT_EQ(h.row_text(0).substr(33, 14), "Zenfold v3.0  ");
    EXPECT_EQ(h.row_text(1).substr(26, 27), "User Registration Program  ");
    EXPECT_NE(h.row_text(24).find("Quillmere Software"), std::string::npos);
    for (int row : {0, 1, 24}) EXPECT_EQ(h.cell(row, 79).attr, 0x4F) << row;
    expect_blank_row(2);
    EXPECT_EQ(h.row_text(3).substr(0, 46), "  Welcome to the Zenfold registration program.");
    EXPECT_NE(h.dump().find("  -- Hit a Key --"), std::string::npos);
}

// A survey run stopped at the registration question, with the window
// scrolled many times over.
TEST(MainWindow, CurrowStaysOnTheLastScrollingRow) {
    pc::Headless& h = pc::headless();
    Order o;
    o.survey = true;
    Keys keys = o.keys();
    keys.codes.resize(keys.codes.size() - 5);  // up to the registration question
    play(keys);
    EXPECT_THROW(zfkorder_main(), pc::ScriptExhausted);
    EXPECT_EQ(order::lastrow(), 20);
    EXPECT_EQ(order::currow(), 20);
    // Inner row 20 is screen row 22; the default answer waits there.
    EXPECT_EQ(h.row_text(22).substr(0, 47), "  Would you like to register as a ZFK user? Yes");
    EXPECT_EQ(h.cursor(), std::make_pair(22, 44));
    EXPECT_EQ(h.row_text(21).substr(0, 38), "  Is this correct? Yes" + std::string(16, ' '));
    expect_blank_row(2);
    expect_blank_row(23);
}

TEST(MainWindow, ShowtextOfAnUnknownGroupShowsNothing) {
    pc::Headless& h = pc::headless();
    order::open_main_window();
    const auto before = h.vram();
    order::showtext(5);
    EXPECT_EQ(h.vram(), before);
    EXPECT_EQ(order::currow(), 1);
    order::showtext(3);
    EXPECT_EQ(h.row_text(3).substr(0, 58),
              "  Please turn on your printer and line up the top of form.");
    EXPECT_EQ(order::currow(), 2);
}

}  // namespace
