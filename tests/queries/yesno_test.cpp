#include <gtest/gtest.h>
#include <zenfold/pc/headless.h>

#include <string>
#include <utility>

#include "common/screen_picture.h"
#include "input/field_look.h"
#include "zenfold/input.h"
#include "zenfold/screen.h"

namespace {

using Pos = std::pair<int, int>;

constexpr long kBeepCentiHz = 119318000L / 3615;

// A window whose inner (2, 3) is screen row 8, column 14.
int open_window() {
    return zf::wopen(5, 10, 15, 60, 1);
}
constexpr int kRow = 8, kCol = 14;

std::string field_text(const pc::Headless& h) {
    return h.screen_text(kRow, kCol, kRow, kCol + 2);
}

int beeps(const pc::Headless& h) {
    int n = 0;
    for (const auto& [ms, centi_hz] : h.speaker_log()) n += centi_hz == kBeepCentiHz;
    return n;
}

// A refused key: ordinary, or extended when `scan` is set; each comes after
// the previous beep has ended. Keypad plus and Alt-Y send the scan codes 78
// and 21; 78 is also the code of N.
struct Key {
    int code;
    bool scan = false;
};
const Key kRefused[] = {{13},  {27},       {'5'},      {'x'},      {' '},     {8},
                        {'Z'}, {75, true}, {59, true}, {78, true}, {21, true}};

void queue(pc::Headless& h, const Key& k) {
    if (k.scan) {
        h.scan(k.code);
    } else {
        h.key(k.code);
    }
    h.wait(200);
}

TEST(Wgetyn, AcceptsOnlyYAndN) {
    struct Case {
        int key, result;
        const char* text;
    };
    for (const Case& c :
         {Case{'y', 1, "Yes"}, Case{'Y', 1, "Yes"}, Case{'n', 0, "No "}, Case{'N', 0, "No "}}) {
        auto& h = pc::headless();
        h.reset();
        const int w = open_window();
        h.key(c.key);
        EXPECT_EQ(zf::wgetyn(w, 2, 3), c.result) << char(c.key);
        EXPECT_EQ(field_text(h), c.text);
        EXPECT_EQ(h.cursor(), Pos(kRow, kCol + 3));
        EXPECT_EQ(beeps(h), 0);
        EXPECT_EQ(zf::lastkey_value(), c.key);
        zf::wcloseall();
    }
}

TEST(Wgetyn, EveryRefusedKeyBeepsOnceAndLeavesTheEmptyField) {
    auto& h = pc::headless();
    zf::fldchar('.');
    zf::fldattr(0x70);
    const int w = open_window();
    for (const Key& k : kRefused) queue(h, k);
    EXPECT_THROW(zf::wgetyn(w, 2, 3), pc::ScriptExhausted);
    EXPECT_EQ(beeps(h), static_cast<int>(std::size(kRefused)));
    EXPECT_EQ(field_text(h), "...");
    EXPECT_EQ(picture::attrs(kRow, kCol, kRow, kCol + 2), "70 70 70");
    EXPECT_EQ(h.cursor(), Pos(kRow, kCol));
    EXPECT_EQ(zf::lastkey_value(), 21);  // the scan code of the last extended key

    // The same keys, then an answer.
    h.reset();
    const int w2 = open_window();
    for (const Key& k : kRefused) queue(h, k);
    h.key('n');
    EXPECT_EQ(zf::wgetyn(w2, 2, 3), 0);
    EXPECT_EQ(field_text(h), "No ");
    EXPECT_EQ(h.cell(kRow, kCol).attr, 0x70);
}

TEST(Wgetynd, EnterTakesTheDefault) {
    struct Case {
        int deflt;
        int key;
        int result;
        const char* text;
    };
    const Case cases[] = {
        {1, 13, 1, "Yes"},  {0, 13, 0, "No "},  {5, 13, 5, "Yes"},  {-1, 13, -1, "Yes"},
        {1, 'n', 0, "No "}, {1, 'N', 0, "No "}, {0, 'y', 1, "Yes"}, {5, 'Y', 1, "Yes"},
    };
    for (const Case& c : cases) {
        auto& h = pc::headless();
        h.reset();
        const int w = open_window();
        h.poke(kRow, kCol + 2, {'#', 0x07});
        h.key(c.key);
        EXPECT_EQ(zf::wgetynd(w, 2, 3, c.deflt), c.result) << c.deflt << ' ' << c.key;
        EXPECT_EQ(field_text(h), c.text) << c.deflt << ' ' << c.key;
        EXPECT_EQ(h.cursor(), Pos(kRow, kCol + 3));
        EXPECT_EQ(beeps(h), 0);
        zf::wcloseall();
    }
}

TEST(Wgetynd, RefusedKeysBeepAndKeepTheDefaultShown) {
    auto& h = pc::headless();
    zf::fldattr(0x1E);
    const int w = open_window();
    for (const Key& k : kRefused)
        if (k.code != 13) queue(h, k);
    EXPECT_THROW(zf::wgetynd(w, 2, 3, 0), pc::ScriptExhausted);
    EXPECT_EQ(beeps(h), static_cast<int>(std::size(kRefused)) - 1);
    EXPECT_EQ(field_text(h), "No ");
    EXPECT_EQ(h.cell(kRow, kCol).attr, 0x1E);
    // Back on the field's first cell for the next key.
    EXPECT_EQ(h.cursor(), Pos(kRow, kCol));
}

TEST(Queries, KeyDuringTheBeepCutsItShortAndAnswers) {
    auto& h = pc::headless();
    const int w = open_window();
    // y cuts the beep for x short and is kept: it answers.
    h.key('x');
    h.wait(30);
    h.key('y');
    h.wait(200);
    h.key('n');
    EXPECT_EQ(zf::wgetyn(w, 2, 3), 1);
    EXPECT_EQ(beeps(h), 1);
    const auto log = h.speaker_log();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1].first - log[0].first, 30);
    EXPECT_EQ(h.keys_left(), 1);
}

TEST(Queries, ExtendedKeyDuringTheBeepIsKeptWhole) {
    auto& h = pc::headless();
    const int w = open_window();
    // Keypad plus sends scan code 78, the code of N: kept whole after the
    // beep it cut short, it is refused in turn and does not answer.
    h.key('x');
    h.wait(30);
    h.scan(78);
    h.wait(200);
    h.key('y');
    EXPECT_EQ(zf::wgetynd(w, 2, 3, 0), 1);
    EXPECT_EQ(field_text(h), "Yes");
    EXPECT_EQ(beeps(h), 2);
}

}  // namespace
