#include "zenfold/menu.h"

#include <gtest/gtest.h>
#include <zenfold/pc/headless.h>

#include <string>
#include <vector>

#include "common/key_script.h"
#include "common/screen_picture.h"
#include "pc/machine/machine.h"
#include "zenfold/input.h"
#include "zenfold/screen.h"

using namespace script;

namespace {

// The demonstration's main menu, its title between two border junctions.
const char kTitle[] = "\xB4 Main Menu \xC3";
const char* const kMain[] = {"General Information",
                             "-Specifics Follow",
                             "Windows",
                             "Sound",
                             "Menuing",
                             "Directory Access",
                             "Input",
                             "Other Features",
                             "-More Info",
                             "Quillmere Software"};
constexpr int kTop = 6, kLeft = 26, kRight = 48;  // 4 wider than the longest option
constexpr int kText = 0x1F, kBorder = 0x0F, kHigh = 0x71;

class MenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        before = h.vram();
        menu = zf::pmopen(kTop, kLeft, kTitle, 10, kMain, 1);
        ASSERT_EQ(menu, 0);
    }

    // The attribute of option i's line, which must be one attribute throughout.
    int line_attr(int i) const {
        const int row = kTop + 1 + i, attr = h.cell(row, kLeft + 1).attr;
        for (int c = kLeft + 1; c < kRight; ++c) EXPECT_EQ(h.cell(row, c).attr, attr) << row;
        return attr;
    }

    // The ten lines' attributes, one letter a line: '#' the bar, 't' an
    // option, '-' a separator in the border attribute.
    std::string bar() const {
        std::string s;
        for (int i = 0; i < 10; ++i) {
            const int a = line_attr(i);
            s += a == kHigh ? '#' : a == kText ? 't' : a == kBorder ? '-' : '?';
        }
        return s;
    }

    void expect_separator(int row) const {
        EXPECT_EQ(picture::text(row, kLeft, row, kRight), "├─────────────────────┤");
        EXPECT_EQ(line_attr(row - kTop - 1), kBorder);
    }

    pc::Headless& h = pc::headless();
    std::vector<unsigned char> before;
    int menu = -1;
};

TEST_F(MenuTest, DrawsTheMainMenu) {
    // Centred options, the two separators, and nothing around the box.
    EXPECT_EQ(picture::text(kTop - 1, kLeft - 1, 18, kRight + 1),
              "                         \n"
              " ┌────┤ Main Menu ├────┐ \n"
              " │ General Information │ \n"
              " ├─────────────────────┤ \n"
              " │       Windows       │ \n"
              " │        Sound        │ \n"
              " │       Menuing       │ \n"
              " │  Directory Access   │ \n"
              " │        Input        │ \n"
              " │   Other Features    │ \n"
              " ├─────────────────────┤ \n"
              " │ Quillmere Software  │ \n"
              " └─────────────────────┘ \n"
              "                         ");
    EXPECT_EQ(picture::attrs(kTop, kLeft, 17, kRight, {{kBorder, 'b'}, {kText, 't'}}),
              "bbbbbbbbbbbbbbbbbbbbbbb\n"
              "btttttttttttttttttttttb\n"
              "bbbbbbbbbbbbbbbbbbbbbbb\n"
              "btttttttttttttttttttttb\n"
              "btttttttttttttttttttttb\n"
              "btttttttttttttttttttttb\n"
              "btttttttttttttttttttttb\n"
              "btttttttttttttttttttttb\n"
              "btttttttttttttttttttttb\n"
              "bbbbbbbbbbbbbbbbbbbbbbb\n"
              "btttttttttttttttttttttb\n"
              "bbbbbbbbbbbbbbbbbbbbbbb");
    // The menu's colours stay the defaults for the next window.
    EXPECT_EQ(zf::setattr(-1), kText);
}

struct RunCase {
    const char* name;
    Keys keys;
    int result;
    int beeps;
};

void PrintTo(const RunCase& c, std::ostream* os) {
    *os << c.name;
}

class MenuRunTest : public MenuTest, public ::testing::WithParamInterface<RunCase> {};

TEST_P(MenuRunTest, Chooses) {
    const RunCase& c = GetParam();
    play(c.keys);
    EXPECT_EQ(zf::pmrun(menu), c.result);
    EXPECT_EQ(beeps(), c.beeps);
    EXPECT_EQ(h.keys_left(), 0);
    expect_separator(8);
    expect_separator(15);
}

INSTANTIATE_TEST_SUITE_P(
    Bar, MenuRunTest,
    ::testing::Values(
        RunCase{"enter", {Enter}, 0, 0}, RunCase{"down_skips_separator", {Down, Enter}, 2, 0},
        RunCase{"up_wraps_to_last", {Up, Enter}, 9, 0},
        RunCase{"up_skips_separator", {Up, Up, Enter}, 7, 0},
        RunCase{"up_over_separator_to_first", {Down, Up, Enter}, 0, 0},
        RunCase{"space_down", {' ', Enter}, 2, 0}, RunCase{"backspace_up", {Bs, Enter}, 9, 0},
        RunCase{"down_wraps", {Down, Down, Down, Down, Down, Down, Down, Down, Enter}, 0, 0},
        RunCase{"esc", {Esc}, -1, 0}, RunCase{"esc_after_moves", {Down, Down, Esc}, -1, 0},
        // The pick list's bar keys exactly: Alt-D's scan code is Space's
        // code, and 'H' and 'P' share Up's and Down's but are letters.
        RunCase{"alt_d_down", {AltD, Enter}, 2, 0},
        RunCase{"letters_h_p_beep", {'H', 'P', Enter}, 0, 2}));

INSTANTIATE_TEST_SUITE_P(
    HotKeys, MenuRunTest,
    ::testing::Values(RunCase{"lower_case", {'w'}, 2, 0}, RunCase{"upper_case", {'W'}, 2, 0},
                      RunCase{"not_a_separator", {'s'}, 3, 0}, RunCase{"last", {Down, 'q'}, 9, 0},
                      RunCase{"unusable_keys_beep", {'x', '-', 1, Left, Right, F1, Enter}, 0, 6}));

TEST_F(MenuTest, EscLeavesNoHighlightAndTheNextRunStartsAtTheTop) {
    play({Down, Down, Esc});
    EXPECT_EQ(zf::pmrun(menu), -1);
    EXPECT_EQ(bar(), "t-tttttt-t");
    play({Enter});
    EXPECT_EQ(zf::pmrun(menu), 0);
    EXPECT_EQ(bar(), "#-tttttt-t");
}

TEST_F(MenuTest, HotKeyLeavesTheBarWhereItWas) {
    play({Down, 'S'});
    EXPECT_EQ(zf::pmrun(menu), 3);
    EXPECT_EQ(bar(), "t-#ttttt-t");
    play({Enter});
    EXPECT_EQ(zf::pmrun(menu), 0);
    EXPECT_EQ(bar(), "#-tttttt-t");
}

std::vector<int> idle_calls;  // keys left in the script at each call
bool idle_saw_cursor = false;

void record_idle() {
    idle_calls.push_back(pc::headless().keys_left());
    idle_saw_cursor |= pc::headless().cursor_visible();
}

TEST_F(MenuTest, IdleFunctionRunsOnceBeforeEachKey) {
    zf::pmidle(record_idle);
    play({Down, ' ', Left, Enter});
    EXPECT_EQ(zf::pmrun(menu), 3);
    EXPECT_EQ(idle_calls, (std::vector<int>{6, 4, 3, 1}));
    EXPECT_FALSE(idle_saw_cursor);
    EXPECT_TRUE(h.cursor_visible());
    EXPECT_EQ(pc::video_cursor().start, 6);
    EXPECT_EQ(pc::video_cursor().end, 7);

    zf::pmidle(nullptr);
    idle_calls.clear();
    play({Enter});
    zf::pmrun(menu);
    EXPECT_TRUE(idle_calls.empty());
}

TEST_F(MenuTest, RunBringsTheMenuToTheTop) {
    const int cover = zf::wopen(5, 20, 20, 60, 1);
    ASSERT_NE(cover, -1);
    EXPECT_EQ(picture::text(9, kLeft, 9, kRight), "                       ");
    play({Down, Enter});
    EXPECT_EQ(zf::pmrun(menu), 2);
    EXPECT_EQ(picture::text(9, kLeft, 9, kRight), "│       Windows       │");
    EXPECT_EQ(bar(), "t-#ttttt-t");
}

TEST_F(MenuTest, ColoursApplyToLaterDrawing) {
    zf::pmcolor(0x4E, 0x0E, 0x2F);
    play({Down, Enter});
    EXPECT_EQ(zf::pmrun(menu), 2);
    EXPECT_EQ(line_attr(0), 0x4E);  // redrawn as the bar left it
    EXPECT_EQ(line_attr(2), 0x2F);
    EXPECT_EQ(line_attr(3), kText);  // open menus are not redrawn

    const char* const options[] = {"One"};
    const int second = zf::pmopen(0, 0, "T", 1, options, 1);
    EXPECT_EQ(h.cell(0, 0).attr, 0x0E);
    EXPECT_EQ(h.cell(1, 1).attr, 0x4E);
    zf::pmclose(second);
}

TEST_F(MenuTest, CloseRestoresTheScreen) {
    play({Down, Enter});
    zf::pmrun(menu);
    zf::pmclose(menu);
    EXPECT_TRUE(h.vram() == before);
}

// Small menus of their own.
class OwnMenuTest : public ::testing::Test {
protected:
    pc::Headless& h = pc::headless();
};

using picture::text;

TEST_F(OwnMenuTest, FirstOptionSeparator) {
    const char* const options[] = {"-top", "One", "Two"};
    const int m = zf::pmopen(2, 2, "", 3, options, 1);
    const std::string drawn =
        "┌──────┐\n"
        "├──────┤\n"
        "│ One  │\n"
        "│ Two  │\n"
        "└──────┘";
    EXPECT_EQ(text(2, 2, 6, 9), drawn);
    play({Enter});
    EXPECT_EQ(zf::pmrun(m), 1);
    // The bar's first redraw of option 0 keeps the separator line intact.
    EXPECT_EQ(text(2, 2, 6, 9), drawn);
    play({Up, Enter});
    EXPECT_EQ(zf::pmrun(m), 2);
    play({Down, Down, Enter});
    EXPECT_EQ(zf::pmrun(m), 1);
    EXPECT_EQ(text(2, 2, 6, 9), drawn);
}

TEST_F(OwnMenuTest, TextThatCannotBeChosen) {
    const char* const options[] = {"Alpha", "#Note", "Beta"};
    const int m = zf::pmopen(2, 2, "", 3, options, 1);
    EXPECT_EQ(text(2, 2, 6, 10),
              "┌───────┐\n"
              "│ Alpha │\n"
              "│ Note  │\n"
              "│ Beta  │\n"
              "└───────┘");
    play({'N', Down, Enter});
    EXPECT_EQ(zf::pmrun(m), 2);
    EXPECT_EQ(script::beeps(), 1);
}

TEST_F(OwnMenuTest, FirstMatchWinsAndLowerCaseInitialsOnlyByBar) {
    const char* const options[] = {"apple", "Alpha", "Avocado"};
    const int m = zf::pmopen(2, 2, "", 3, options, 1);
    for (int key : {'a', 'A'}) {
        play({key});
        EXPECT_EQ(zf::pmrun(m), 1);
    }
    play({Enter});
    EXPECT_EQ(zf::pmrun(m), 0);
}

TEST_F(OwnMenuTest, WithoutBorderADashIsAnOption) {
    const char* const options[] = {"-minus", "Plus"};
    h.fill('.', 0x07);
    const int m = zf::pmopen(3, 3, "Title", 2, options, 0);
    // No border, so no title either, and nothing around the two lines.
    EXPECT_EQ(text(2, 2, 5, 11),
              "..........\n"
              ". -minus .\n"
              ".  Plus  .\n"
              "..........");
    play({'-'});
    EXPECT_EQ(zf::pmrun(m), 0);
}

TEST_F(OwnMenuTest, EightMenusCreatedClosedAndCreatedAgain) {
    const char* const options[] = {"One", "Two"};
    const auto before = h.vram();
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 8; ++i) EXPECT_EQ(zf::pmopen(i * 3, i * 9, "", 2, options, 1), i);
        EXPECT_EQ(zf::pmopen(0, 70, "", 2, options, 1), -1);
        for (int i = 7; i >= 0; --i) zf::pmclose(i);
        EXPECT_TRUE(h.vram() == before);
    }
}

TEST_F(OwnMenuTest, OptionCountOutOfRange) {
    std::vector<const char*> options(16, "Option");
    const auto before = h.vram();
    EXPECT_EQ(zf::pmopen(0, 0, "", 16, options.data(), 1), -1);
    EXPECT_EQ(zf::pmopen(0, 0, "", 0, options.data(), 1), -1);
    EXPECT_TRUE(h.vram() == before);
    EXPECT_EQ(zf::pmopen(0, 0, "", 15, options.data(), 1), 0);
}

// After `succeed` heap requests, the next one fails: every option text
// taken is given back, nothing is drawn, and the slot stays free.
class MenuHeapTest : public OwnMenuTest, public ::testing::WithParamInterface<int> {};

TEST_P(MenuHeapTest, HeapFailureLeavesTheSlotFree) {
    const auto before = h.vram();
    h.fail_allocs(GetParam());
    EXPECT_EQ(zf::pmopen(kTop, kLeft, kTitle, 10, kMain, 1), -1);
    EXPECT_TRUE(h.vram() == before);
    EXPECT_EQ(zf::pmopen(kTop, kLeft, kTitle, 10, kMain, 1), 0);
}

// 0: the first option text; 1: a separator's; 9: the last; 10: the window.
INSTANTIATE_TEST_SUITE_P(Requests, MenuHeapTest, ::testing::Values(0, 1, 9, 10));

TEST_F(OwnMenuTest, FullWindowTableLeavesTheSlotFree) {
    const char* const options[] = {"One"};
    int last = -1;
    for (int i = 0; i < 25; ++i) last = zf::wopen(0, 0, 2, 2, 1);
    EXPECT_EQ(last, 24);
    EXPECT_EQ(zf::pmopen(5, 5, "", 1, options, 1), -1);
    zf::wclose(last);
    EXPECT_EQ(zf::pmopen(5, 5, "", 1, options, 1), 0);
}

}  // namespace
