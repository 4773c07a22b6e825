#include <gtest/gtest.h>
#include <zenfold/pc/headless.h>

#include <string>
#include <vector>

#include "common/key_script.h"
#include "common/screen_picture.h"
#include "zenfold/input.h"
#include "zenfold/screen.h"

using namespace script;

namespace {

// Six strings of 13 characters, the way the order program pads its lists.
const char* const kCompilers[] = {"  Compiler A ", "  Compiler B ", "  Compiler C ",
                                  "  Compiler D ", "  Compiler E ", "  Compiler F "};
constexpr int kTop = 8, kLeft = 60;

class PopupTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A background of varied cells, so that a restore shows every byte.
        for (int r = 0; r < 25; ++r)
            for (int c = 0; c < 80; ++c)
                h.poke(r, c,
                       {static_cast<unsigned char>('a' + (r + c) % 26),
                        static_cast<unsigned char>(r * 7 + c)});
        before = h.vram();
    }

    int run_compilers() { return zf::popup(kTop, kLeft, 6, kCompilers, " Compiler ", 1); }

    // The list as it stands when it waits for a key the script does not have.
    void show_compilers() { EXPECT_THROW(run_compilers(), pc::ScriptExhausted); }

    // The strings' attributes, one letter a cell: '#' the bar, 't' the others.
    static std::string strings() {
        return picture::attrs(kTop + 1, kLeft + 1, kTop + 6, kLeft + 13,
                              {{0x1F, '#'}, {0x0F, 't'}});
    }

    pc::Headless& h = pc::headless();
    std::vector<unsigned char> before;
};

TEST_F(PopupTest, OpensAWindowSizedToTheList) {
    show_compilers();
    EXPECT_EQ(picture::text(8, 60, 15, 74),
              "┌─ Compiler ──┐\n"
              "│  Compiler A │\n"
              "│  Compiler B │\n"
              "│  Compiler C │\n"
              "│  Compiler D │\n"
              "│  Compiler E │\n"
              "│  Compiler F │\n"
              "└─────────────┘");
    EXPECT_EQ(strings(),
              "#############\n"
              "ttttttttttttt\n"
              "ttttttttttttt\n"
              "ttttttttttttt\n"
              "ttttttttttttt\n"
              "ttttttttttttt");
    EXPECT_EQ(h.cursor(), std::make_pair(30, 0));
    EXPECT_EQ(picture::changed_outside(before, 8, 60, 15, 74), 0);
}

TEST_F(PopupTest, EmptyTitleDrawsNone) {
    EXPECT_THROW(zf::popup(kTop, kLeft, 6, kCompilers, "", 1), pc::ScriptExhausted);
    EXPECT_EQ(picture::text(8, 60, 8, 74), "┌─────────────┐");
}

struct BarCase {
    const char* name;
    Keys keys;
    int result;
    int bells;
};

void PrintTo(const BarCase& c, std::ostream* os) {
    *os << c.name;
}

class PopupBarTest : public PopupTest, public ::testing::WithParamInterface<BarCase> {};

TEST_P(PopupBarTest, ChoosesAndRestoresTheScreen) {
    const BarCase& c = GetParam();
    play(c.keys);
    EXPECT_EQ(run_compilers(), c.result);
    EXPECT_EQ(h.bells(), c.bells);
    EXPECT_EQ(beeps(), 0);
    EXPECT_EQ(h.keys_left(), 0);
    EXPECT_TRUE(h.vram() == before) << h.dump();
}

INSTANTIATE_TEST_SUITE_P(
    Keys, PopupBarTest,
    ::testing::Values(BarCase{"enter", {Enter}, 0, 0}, BarCase{"up_wraps", {Up, Enter}, 5, 0},
                      BarCase{"down", {Down, Enter}, 1, 0},
                      BarCase{"backspace_up", {Bs, Enter}, 5, 0},
                      BarCase{"space_down", {' ', ' ', Enter}, 2, 0},
                      BarCase{"down_wraps", {Down, Down, Down, Down, Down, Down, Enter}, 0, 0},
                      BarCase{"up_then_down", {Up, Down, Enter}, 0, 0},
                      BarCase{"esc", {Esc}, -1, 0}, BarCase{"esc_after_move", {Down, Esc}, -1, 0},
                      BarCase{"other_keys_ring", {'a', Tab, Left, Right, F1, Down, Enter}, 1, 5},
                      // 'H' and 'P' share Up's and Down's codes but are letters.
                      BarCase{"letters_h_p_ring", {'H', 'P', Enter}, 0, 2},
                      // Alt-D's scan code is Space's code, as in the menus.
                      BarCase{"alt_d_moves_down", {AltD, Enter}, 1, 0}));

TEST_F(PopupTest, BarMovesTheHighlight) {
    play({Up});
    show_compilers();
    EXPECT_EQ(strings(),
              "ttttttttttttt\n"
              "ttttttttttttt\n"
              "ttttttttttttt\n"
              "ttttttttttttt\n"
              "ttttttttttttt\n"
              "#############");
    EXPECT_EQ(h.cursor(), std::make_pair(30, 0));
}

TEST_F(PopupTest, HighlightCoversOnlyTheString) {
    const char* const list[] = {"ab", "abcd"};
    play({Down, Up});
    EXPECT_THROW(zf::popup(2, 2, 2, list, "", 1), pc::ScriptExhausted);
    ASSERT_EQ(zf::setattr(-1), 0x07);
    EXPECT_EQ(picture::text(2, 2, 5, 7),
              "┌────┐\n"
              "│ab  │\n"
              "│abcd│\n"
              "└────┘");
    // The bar on "ab" only; the rest of its line in the window's attribute.
    EXPECT_EQ(picture::attrs(3, 3, 4, 6, {{0x1F, '#'}, {0x0F, 't'}, {0x07, '.'}}),
              "##..\n"
              "tttt");
}

TEST_F(PopupTest, NoWindowNoList) {
    h.fail_allocs(0, 100);
    play({Enter});
    EXPECT_EQ(run_compilers(), -1);
    EXPECT_EQ(h.keys_left(), 1);
    EXPECT_TRUE(h.vram() == before);
}

struct ColourCase {
    int mode;
    int normal, highlight;
};

class PopcolorTest : public ::testing::TestWithParam<ColourCase> {};

TEST_P(PopcolorTest, ColoursPassThroughMonoattr) {
    pc::Headless& h = pc::headless();
    h.set_mode(GetParam().mode);
    zf::popcolor(0x4F, 0x74);
    EXPECT_THROW(zf::popup(kTop, kLeft, 6, kCompilers, "", 1), pc::ScriptExhausted);
    EXPECT_EQ(h.cell(9, 61).attr, GetParam().highlight);
    EXPECT_EQ(h.cell(10, 61).attr, GetParam().normal);
}

INSTANTIATE_TEST_SUITE_P(Modes, PopcolorTest,
                         ::testing::Values(ColourCase{3, 0x4F, 0x74}, ColourCase{7, 0x0F, 0x70}));

}  // namespace
