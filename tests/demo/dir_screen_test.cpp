// The Directory Access screen over a drive C: of 0, 36 and 37 files.
#include <string>
#include <vector>

#include "common/temp_dir.h"
#include "demo_fixture.h"

namespace demotest {
namespace {

class DirScreen : public Demo {
protected:
    void SetUp() override {
        Demo::SetUp();
        h.set_drive_c(root.path().string());
    }

    void files(int n) {
        for (int i = 0; i < n; ++i) {
            char name[16];
            std::snprintf(name, sizeof name, "F%02d.TXT", i);
            test_support::write_file(root / name, "x");
        }
        std::filesystem::create_directory(root / "SUBDIR");  // not an ordinary file
    }

    // The listing window's inner cells from row `row`, column `col`.
    std::string listed(int row, int col) const {
        std::string s;
        for (int c = 14 + col; c < 14 + col + 12; ++c)
            s += static_cast<char>(h.cell(11 + row, c).ch);
        return s.substr(0, s.find(' '));
    }
    bool listing_blank() const {
        for (int r = 11; r <= 19; ++r)
            for (int c = 14; c <= 66; ++c)
                if (h.cell(r, c).ch != ' ') return false;
        return true;
    }

    test_support::TempDir root;
};

TEST_F(DirScreen, ShowsItsWordsThenTheRootOfTheDrive) {
    files(3);
    keys({'d'});
    run();
    EXPECT_EQ(h.cell(0, 0).ch, 201) << h.dump();
    EXPECT_EQ(h.cell(0, 0).attr, 0x5F);
    EXPECT_EQ(h.cell(7, 79).ch, 188);
    EXPECT_NE(h.row_text(0).find("╡ Directory Access ╞"), std::string::npos);
    for (int r = 2; r <= 5; ++r)
        EXPECT_NE(h.row_text(r).find_first_not_of("║ "), std::string::npos);
}

TEST_F(DirScreen, OneFullPageClosesAtTheNextKey) {
    files(36);
    keys({'d', kEnter});
    run();
    EXPECT_NE(h.row_text(10).find("[ Dir: C:\\*.* ]"), std::string::npos) << h.dump();
    EXPECT_EQ(h.cell(10, 13).attr, 0x4F);
    EXPECT_EQ(listed(0, 0), "F00.TXT");
    EXPECT_EQ(listed(8, 39), "F35.TXT");
}

struct Paging {
    const char* name;
    int files;
    std::vector<int> keys;  // after the listing is up
    bool back_at_menu;
};

void PrintTo(const Paging& p, std::ostream* os) {
    *os << p.name;
}

class DirPaging : public DirScreen, public ::testing::WithParamInterface<Paging> {};

TEST_P(DirPaging, KeysAtTheListing) {
    files(GetParam().files);
    std::vector<int> ks{'d', kEnter};
    ks.insert(ks.end(), GetParam().keys.begin(), GetParam().keys.end());
    keys(ks);
    run();
    if (GetParam().back_at_menu) {
        expect_main_screen();
        EXPECT_EQ(h.keys_left(), 0);
    } else {
        EXPECT_EQ(h.keys_left(), 0);
        EXPECT_EQ(listed(0, 0), "F36.TXT") << h.dump();
        EXPECT_EQ(listed(1, 0), "");
        EXPECT_EQ(listed(0, 13), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Listings, DirPaging,
                         ::testing::Values(Paging{"FullPageOneKey", 36, {'x'}, true},
                                           Paging{
                                               "NextPageShowsTheLastNameAlone", 37, {'x'}, false},
                                           Paging{"NextPageThenOneKey", 37, {'x', 'x'}, true},
                                           Paging{"EscAtThePagePrompt", 37, {kEsc}, true},
                                           Paging{"NoFilesOneKey", 0, {'x'}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DirScreen, NoFilesShowsAnEmptyListing) {
    files(0);
    keys({'d', kEnter});
    run();
    EXPECT_TRUE(listing_blank()) << h.dump();
    EXPECT_NE(h.row_text(20).find("[ Press a Key or ESC to Quit ]"), std::string::npos);
}

}  // namespace
}  // namespace demotest
