// The listing window: layout, paging and the keys that turn pages and close.
#include <gtest/gtest.h>
#include <zenfold/pc/headless.h>

#include <ostream>
#include <string>
#include <vector>

#include "common/screen_picture.h"
#include "dir/dir_fixture.h"
#include "zenfold/dir.h"
#include "zenfold/screen.h"

namespace {

using Names = std::vector<std::string>;

// The listing window's outer rectangle and inner area on the screen.
constexpr int kTop = 10, kLeft = 13, kBottom = 20, kRight = 67;
constexpr int kInnerTop = 11, kInnerLeft = 14, kInnerRows = 9, kInnerCols = 53;
const char kMessage[] = "[ Press a Key or ESC to Quit ]";
constexpr int kMessageCol = 25;  // centred: 13 + (52 + 3 - 30) / 2, 52 the last inner column

struct Key {
    int code;
    bool extended = false;
};
constexpr Key kEsc{27};
constexpr Key kX{'x'};
constexpr Key kY{'y'};
constexpr Key kUp{72, true};

class Listing : public dirtest::DriveC {
protected:
    void SetUp() override {
        DriveC::SetUp();
        h.fill('.', 0x17);
        before = h.vram();
    }

    void queue(const std::vector<Key>& keys) {
        for (const Key& k : keys) k.extended ? h.scan(k.code) : h.key(k.code);
    }

    // True when the listing returned; false when it waited for a key the
    // script did not have, and so still shows its window.
    static bool run(const char* dir = "C:", const char* pattern = "*.*") {
        try {
            zf::wdir(dir, pattern);
            return true;
        } catch (const pc::ScriptExhausted&) {
            return false;
        }
    }

    // The inner area holds exactly these names, down the columns of nine.
    void expect_page(const Names& page) const {
        std::vector<std::string> want(kInnerRows, std::string(kInnerCols, ' '));
        for (std::size_t i = 0; i < page.size(); ++i)
            want[i % kInnerRows].replace(13 * (i / kInnerRows), page[i].size(), page[i]);
        for (int r = 0; r < kInnerRows; ++r)
            EXPECT_EQ(picture::text(kInnerTop + r, kInnerLeft, kInnerTop + r,
                                    kInnerLeft + kInnerCols - 1),
                      want[r])
                << "inner row " << r << "\n"
                << h.dump();
    }

    // The top border: the title two cells in, then the line to the corner.
    void expect_title(const std::string& title) const {
        const int end = kLeft + 2 + static_cast<int>(title.size());
        EXPECT_EQ(picture::text(kTop, kLeft, kTop, kRight),
                  "┌─" + title + picture::repeat(kRight - end, "─") + "┐");
    }

    // The bottom border: the message centred on it.
    void expect_message() const {
        const int after = kMessageCol + static_cast<int>(sizeof kMessage - 1);
        EXPECT_EQ(picture::text(kBottom, kLeft, kBottom, kRight),
                  "└" + picture::repeat(kMessageCol - kLeft - 1, "─") + kMessage +
                      picture::repeat(kRight - after, "─") + "┘");
    }

    void expect_closed() const {
        EXPECT_TRUE(h.vram() == before) << "screen not restored\n" << h.dump();
    }

    std::vector<unsigned char> before;
};

// ---- paging ------------------------------------------------------------

struct PageCase {
    const char* name;
    int files;
    std::vector<Key> keys;
    bool closes;       // the listing returns with these keys
    int first, shown;  // otherwise: the page it waits on, as names first..first+shown-1
    int left;          // keys left over once it has returned
};

void PrintTo(const PageCase& c, std::ostream* os) {
    *os << c.name;
}

class Paging : public Listing, public ::testing::WithParamInterface<PageCase> {};

TEST_P(Paging, WaitsAndClosesAtTheRightKeys) {
    const PageCase& c = GetParam();
    const Names names = files(c.files);
    queue(c.keys);
    const bool closed = run();
    ASSERT_EQ(closed, c.closes) << h.dump();
    if (closed) {
        expect_closed();
        EXPECT_EQ(h.keys_left(), c.left);
    } else {
        expect_page(Names(names.begin() + c.first, names.begin() + c.first + c.shown));
        expect_title("[ Dir: C:\\*.* ]");
        expect_message();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Dir, Paging,
    ::testing::Values(PageCase{"Empty_ShowsNothing", 0, {}, false, 0, 0, 0},
                      PageCase{"Empty_ClosesAtNextKey", 0, {kEsc}, true, 0, 0, 0},
                      PageCase{"One_ShowsItAtTopLeft", 1, {}, false, 0, 1, 0},
                      PageCase{"Files36_FillOnePage", 36, {}, false, 0, 36, 0},
                      PageCase{"Files36_OneKeyCloses", 36, {kX}, true, 0, 0, 0},
                      PageCase{"Files36_ExtendedKeyLeavesItsScanCode", 36, {kUp}, true, 0, 0, 1},
                      PageCase{"Files37_WaitAfterThe36th", 37, {}, false, 0, 36, 0},
                      PageCase{"Files37_EscAtPromptCloses", 37, {kEsc}, true, 0, 0, 0},
                      PageCase{"Files37_KeyShowsThe37thAlone", 37, {kX}, false, 36, 1, 0},
                      PageCase{"Files37_NextKeyCloses", 37, {kX, kY}, true, 0, 0, 0},
                      PageCase{"Files37_EscAtTheEndCloses", 37, {kX, kEsc}, true, 0, 0, 0},
                      PageCase{"Files37_ExtendedKeyTurnsAndCloses", 37, {kUp}, true, 0, 0, 0},
                      PageCase{"Files72_SecondPageFull", 72, {kX}, false, 36, 36, 0},
                      PageCase{"Files72_NoPromptAfterThe72nd", 72, {kX, kY}, true, 0, 0, 0},
                      PageCase{"Files73_ExtendedKeyTurnsTwoPages", 73, {kUp}, false, 72, 1, 0},
                      PageCase{"Files73_EscAtSecondPromptCloses", 73, {kX, kEsc}, true, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- layout ------------------------------------------------------------

// Twelve-character names fill their 13-column slots: the fourth column ends
// at window column 50, and the right border stays whole.
TEST_F(Listing, TwelveCharacterNamesFitTheirSlots) {
    const Names names = files(36, "NAME%04d.TXT");
    zf::setattr(0x4F);
    ASSERT_FALSE(run());
    expect_page(names);
    EXPECT_EQ(picture::text(kTop, kLeft, kBottom, kRight),
              "┌─[ Dir: C:\\*.* ]─────────────────────────────────────┐\n"
              "│NAME0000.TXT NAME0009.TXT NAME0018.TXT NAME0027.TXT  │\n"
              "│NAME0001.TXT NAME0010.TXT NAME0019.TXT NAME0028.TXT  │\n"
              "│NAME0002.TXT NAME0011.TXT NAME0020.TXT NAME0029.TXT  │\n"
              "│NAME0003.TXT NAME0012.TXT NAME0021.TXT NAME0030.TXT  │\n"
              "│NAME0004.TXT NAME0013.TXT NAME0022.TXT NAME0031.TXT  │\n"
              "│NAME0005.TXT NAME0014.TXT NAME0023.TXT NAME0032.TXT  │\n"
              "│NAME0006.TXT NAME0015.TXT NAME0024.TXT NAME0033.TXT  │\n"
              "│NAME0007.TXT NAME0016.TXT NAME0025.TXT NAME0034.TXT  │\n"
              "│NAME0008.TXT NAME0017.TXT NAME0026.TXT NAME0035.TXT  │\n"
              "└───────────[ Press a Key or ESC to Quit ]────────────┘");
    EXPECT_EQ(picture::attrs(kTop, kLeft, kBottom, kRight, {{0x4F, 'a'}}),
              picture::lines(11, picture::repeat(55, "a")));
}

struct TitleCase {
    const char* name;
    std::string dir, pattern, title;
};

void PrintTo(const TitleCase& c, std::ostream* os) {
    *os << c.name;
}

class Title : public Listing, public ::testing::WithParamInterface<TitleCase> {};

// "C:" and 31 "\." still name the root, and make the title 76 characters,
// of which the 49 the border has room for are shown.
std::string long_dir() {
    std::string s = "C:";
    for (int i = 0; i < 31; ++i) s += "\\.";
    return s;
}

TEST_P(Title, NamesDirectoryAndPattern) {
    const TitleCase& c = GetParam();
    mkdir("SUB");
    touch("SUB/INNER.C");
    ASSERT_FALSE(run(c.dir.c_str(), c.pattern.c_str()));
    expect_title(c.title);
    expect_message();
}

INSTANTIATE_TEST_SUITE_P(
    Dir, Title,
    ::testing::Values(TitleCase{"Root", "C:", "*.*", "[ Dir: C:\\*.* ]"},
                      TitleCase{"Subdirectory", "C:\\SUB", "*.C", "[ Dir: C:\\SUB\\*.C ]"},
                      // 39 characters of directory and pattern: a 49-character title.
                      TitleCase{"Longest", "C:\\SUBDIR\\NEXTDIR\\ABCDEFGH.IJK", "ABCDE.TXT",
                                "[ Dir: C:\\SUBDIR\\NEXTDIR\\ABCDEFGH.IJK\\ABCDE.TXT ]"},
                      TitleCase{"TooLong_CutAt49", long_dir(), "*.*",
                                ("[ Dir: " + long_dir() + "\\*.* ]").substr(0, 49)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Listing, TooLongTitleLeavesNothingBehind) {
    files(3);
    h.key('x');
    ASSERT_TRUE(run(long_dir().c_str(), "*.*"));
    expect_closed();
}

// A listing whose search finds nothing shows only its title and message.
TEST_F(Listing, NothingFoundShowsAnEmptyPage) {
    struct Case {
        const char* dir;
        const char* pattern;
    };
    mkdir("SUB");
    touch("SUB/INNER.C");
    // The root holds a directory only: no ordinary file.
    for (const Case& c : {Case{"C:", "*.*"}, Case{"C:", "*.XYZ"}, Case{"C:\\NOPE", "*.*"},
                          Case{"C:\\SUB", "*.TXT"}}) {
        SCOPED_TRACE(std::string(c.dir) + "\\" + c.pattern);
        h.key('x');
        ASSERT_TRUE(run(c.dir, c.pattern));
        expect_closed();
        ASSERT_FALSE(run(c.dir, c.pattern));
        expect_page({});
        expect_title(std::string("[ Dir: ") + c.dir + "\\" + c.pattern + " ]");
        zf::wcloseall();
    }
}

}  // namespace
