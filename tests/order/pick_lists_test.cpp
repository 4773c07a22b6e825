// The compiler and drive lists: the entry stored without its blanks, Esc
// storing nothing, and the cursor put back after each list.
#include "order/pick_lists.h"

#include <gtest/gtest.h>
#include <zenfold/pc/headless.h>

#include <cstdio>
#include <string>

#include "order/main_window.h"
#include "order/order_record.h"
#include "order_script.h"

using namespace order_test;

namespace {

struct PickCase {
    const char* what;
    Keys keys;
    const char* compiler;
    const char* drive;
};

void PrintTo(const PickCase& c, std::ostream* os) {
    *os << c.what;
}

class PickLists : public ::testing::TestWithParam<PickCase> {};

TEST_P(PickLists, StoreTheTrimmedEntry) {
    pc::Headless& h = pc::headless();
    // What the user may have left there before: Esc must not keep it.
    std::snprintf(order::record().compiler, 20, "stale");
    std::snprintf(order::record().drive, 14, "stale");
    play(GetParam().keys);
    order::open_main_window();
    order::asksystem();
    EXPECT_EQ(std::string(order::record().compiler), GetParam().compiler);
    EXPECT_EQ(std::string(order::record().drive), GetParam().drive);
    EXPECT_EQ(h.keys_left(), 0);
    // The lists are gone; the prompts stand on rows 1 and 2 of the window.
    for (int row = 5; row < 25; ++row) EXPECT_EQ(h.row_text(row), std::string(80, ' ')) << row;
    EXPECT_EQ(h.row_text(3).substr(0, 38), "  Please select your primary compiler.");
    EXPECT_EQ(h.row_text(4).substr(0, 40), "  Please select your primary disk drive.");
    EXPECT_EQ(order::currow(), 3);
    EXPECT_EQ(h.cursor(), std::make_pair(5, 0));
}

INSTANTIATE_TEST_SUITE_P(
    Table, PickLists,
    ::testing::Values(
        PickCase{"FirstEntries", Keys{{Enter, Enter}}, "MSC 5.x", "1.2M 5.25\""},
        PickCase{"UpWrapsToOther", Keys{{Up, Enter, Up, Enter}}, "Other", "720K 3.5\""},
        PickCase{"DownAndSpace", Keys{{Down, ' ', Enter, Down, Enter}}, "MSC 4.0", "360K 5.25\""},
        PickCase{"EscStoresNothing", Keys{{Esc, Esc}}, "", ""}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(PickLists, CompilerListBesideItsPrompt) {
    pc::Headless& h = pc::headless();
    order::open_main_window();
    EXPECT_THROW(order::asksystem(), pc::ScriptExhausted);
    const std::string left(60, ' '), right(5, ' ');
    EXPECT_EQ(h.row_text(8), left + "┌┤ Compilers ├┐" + right);
    EXPECT_EQ(h.row_text(14), left + "│    Other    │" + right);
    EXPECT_EQ(h.row_text(15), left + "└─────────────┘" + right);
    EXPECT_EQ(h.cell(9, 61).attr, 0x74);   // the bar
    EXPECT_EQ(h.cell(10, 61).attr, 0x4F);  // the other entries
}

}  // namespace
