#include <gtest/gtest.h>
#include <zenfold/pc/headless.h>

#include <string>
#include <vector>

#include "common/key_script.h"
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

    std::string text(int row, int col, int n) const {
        std::string s;
        for (int c = col; c < col + n; ++c) s += static_cast<char>(h.cell(row, c).ch);
        return s;
    }

    // The row of string i is all in attr.
    void expect_string(int i, int attr) const {
        EXPECT_EQ(text(kTop + 1 + i, kLeft + 1, 13), kCompilers[i]);
        for (int c = 0; c < 13; ++c)
            EXPECT_EQ(h.cell(kTop + 1 + i, kLeft + 1 + c).attr, attr) << "string " << i;
    }

    pc::Headless& h = pc::headless();
    std::vector<unsigned char> before;
};

TEST_F(PopupTest, OpensAWindowSizedToTheList) {
    show_compilers();
    EXPECT_EQ(h.cell(8, 60).ch, 218);  // ┌
    EXPECT_EQ(h.cell(8, 74).ch, 191);
    EXPECT_EQ(h.cell(15, 60).ch, 192);
    EXPECT_EQ(h.cell(15, 74).ch, 217);
    EXPECT_EQ(text(8, 62, 10), " Compiler ");
    EXPECT_EQ(h.cell(8, 61).ch, 196);
    EXPECT_EQ(h.cell(8, 72).ch, 196);
    expect_string(0, 0x1F);
    for (int i = 1; i < 6; ++i) expect_string(i, 0x0F);
    EXPECT_EQ(h.cursor(), std::make_pair(30, 0));
    // Nothing outside the rectangle changed.
    for (auto [r, c] : {std::pair{7, 60}, {16, 74}, {8, 59}, {15, 75}})
        EXPECT_EQ(h.cell(r, c).ch, before[r * 160 + c * 2]) << r << "," << c;
}

TEST_F(PopupTest, EmptyTitleDrawsNone) {
    EXPECT_THROW(zf::popup(kTop, kLeft, 6, kCompilers, "", 1), pc::ScriptExhausted);
    for (int c = 61; c < 74; ++c) EXPECT_EQ(h.cell(8, c).ch, 196) << c;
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
    expect_string(0, 0x0F);
    expect_string(5, 0x1F);
    EXPECT_EQ(h.cursor(), std::make_pair(30, 0));
}

TEST_F(PopupTest, HighlightCoversOnlyTheString) {
    const char* const list[] = {"ab", "abcd"};
    play({Down, Up});
    EXPECT_THROW(zf::popup(2, 2, 2, list, "", 1), pc::ScriptExhausted);
    EXPECT_EQ(h.cell(3, 3).attr, 0x1F);
    EXPECT_EQ(h.cell(3, 4).attr, 0x1F);
    EXPECT_EQ(h.cell(3, 5).attr, zf::setattr(-1));
    EXPECT_EQ(h.cell(4, 6).attr, 0x0F);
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
