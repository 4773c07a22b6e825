// Each option of the main menu opens its screen, and the main screen comes
// back intact after it.
#include <string>
#include <vector>

#include "demo_fixture.h"

namespace demotest {
namespace {

struct TextScreen {
    const char* name;
    int key;
    int attr;
    int top, left, bottom, right;
    int corner;  // the top-left border character
    const char* title;
    const char* first;  // the line on inner row 1
    int last_row;       // the inner row of the last line
    const char* last;
    int enters;  // the Enter keys it takes to leave
};

const TextScreen kScreens[] = {
    {"General", 'g', 0x1E, 6, 6, 18, 74, 218, "\xB4 General Information \xC3",
     "Zenfold is a library of routines for C programmers that gives", 9,
     "The rest of this demonstration shows each group in turn.", 2},
    {"Sound", 's', 0x1E, 6, 6, 18, 74, 218, "\xB4 Sound Functions \xC3",
     "Zenfold has a complete set of routines for making music, in the", 9,
     "** this version of Zenfold. **", 1},
    {"Menuing", 'M', 0x02, 0, 1, 18, 78, 254, "\xDB Menuing Routines \xDB",
     "Pop-up menus appear over whatever is on the screen and vanish without a", 15,
     "The menuing in this program is done with the pm*() functions.", 1},
    {"Input", 'i', 0x30, 5, 6, 19, 74, 218, "\xB4 Input Routines \xC3",
     "Input routines range from a simple yes-or-no query to fully", 11,
     "they fit together in a real program.", 1},
    {"Other", 'o', 0x74, 6, 6, 18, 74, 218, "\xB4 Other Features \xC3",
     "This demonstration shows only part of the library. Other routines", 9,
     "shows every routine at work in a program you can build yourself.", 1},
    {"About", 'q', 0x1F, 0, 1, 18, 78, 201, "\xB5 About Quillmere Software \xC6",
     "Quillmere Software is a small company with products for several markets,", 15,
     "print the mailing list application.", 1},
};

void PrintTo(const TextScreen& s, std::ostream* os) {
    *os << s.name;
}

class Screens : public Demo, public ::testing::WithParamInterface<TextScreen> {
protected:
    // The inner row's text, trimmed.
    std::string inner(int row) const {
        const TextScreen& s = GetParam();
        std::string t;
        for (int c = s.left + 1; c < s.right; ++c)
            t += static_cast<char>(h.cell(s.top + 1 + row, c).ch);
        const auto a = t.find_first_not_of(' '), b = t.find_last_not_of(' ');
        return a == std::string::npos ? "" : t.substr(a, b - a + 1);
    }
};

TEST_P(Screens, OpensItsWindow) {
    const TextScreen& s = GetParam();
    keys({s.key});
    run();
    EXPECT_EQ(h.cell(s.top, s.left).ch, s.corner) << h.dump();
    EXPECT_EQ(h.cell(s.bottom, s.right).attr, s.attr);
    EXPECT_EQ(h.cell(s.top + 1, s.left + 1).attr, s.attr);
    const std::string title = s.title;
    for (std::size_t i = 0; i < title.size(); ++i)
        EXPECT_EQ(h.cell(s.top, s.left + 2 + static_cast<int>(i)).ch,
                  static_cast<unsigned char>(title[i]));
    EXPECT_EQ(inner(0), "");
    EXPECT_EQ(inner(1), s.first) << h.dump();
    EXPECT_EQ(inner(s.last_row), s.last) << h.dump();
    EXPECT_EQ(inner(s.last_row + 1), "");
    EXPECT_NE(h.row_text(22).find("Hit the enter key when you are ready to go on."),
              std::string::npos);
    EXPECT_FALSE(h.cursor_visible());
}

TEST_P(Screens, EnterGoesBackToTheMainScreen) {
    const TextScreen& s = GetParam();
    std::vector<int> ks{s.key};
    // Other keys are swallowed on the way.
    ks.push_back('x');
    for (int i = 0; i < s.enters; ++i) ks.push_back(kEnter);
    keys(ks);
    run();
    expect_main_screen();
    EXPECT_EQ(h.keys_left(), 0);
}

INSTANTIATE_TEST_SUITE_P(EachOption, Screens, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Demo, GeneralInformationShowsItsSecondPageInTheSameWindow) {
    keys({'g', kEnter});
    run();
    EXPECT_NE(h.row_text(12).find("Quillmere Software"), std::string::npos) << h.dump();
    EXPECT_NE(h.row_text(16).find("Data: "), std::string::npos);
    EXPECT_EQ(h.cell(6, 6).ch, 218);
    EXPECT_EQ(h.row_text(8).find("Zenfold is a library"), std::string::npos);
}

TEST_F(Demo, WindowsTourAndDirectoryComeBackToTheMainScreen) {
    keys({'w'});
    h.wait(200000);  // the whole tour at its own pace
    h.key(kEnter);
    keys({'d', kEnter, 'x'});
    run();
    expect_main_screen();
    EXPECT_EQ(h.keys_left(), 0);
}

}  // namespace
}  // namespace demotest
