// The video access layer (ZFKORDER's vputs; ZFKDEMO's form is in
// vputs_demo_test.cpp, linked with the demo's library).
#include <cstring>

#include "pc/machine/fast/fast_services.h"
#include "screen_util.h"

namespace {

using namespace screentest;
using zf::scr::video_layer;

// ---- vseg per mode ------------------------------------------------------

struct SegCase {
    int mode;
    unsigned segment;
    int mono;
};

class VsegPerMode : public ::testing::TestWithParam<SegCase> {};

TEST_P(VsegPerMode, SegmentAndMonochromeFlag) {
    const SegCase c = GetParam();
    fresh(c.mode);
    EXPECT_EQ(zf::vmode(), c.mode);
    EXPECT_EQ(zf::vseg(), c.segment);
    EXPECT_EQ(video_layer.mono, c.mono);
    // Later mode changes are not noticed.
    pc::headless().set_mode(c.mode == 7 ? 3 : 7);
    EXPECT_EQ(zf::vseg(), c.segment);
    EXPECT_EQ(video_layer.mono, c.mono);
}

INSTANTIATE_TEST_SUITE_P(Modes, VsegPerMode,
                         ::testing::Values(SegCase{3, 0xB800, 0}, SegCase{7, 0xB000, 1},
                                           SegCase{0, 0xB800, 1}, SegCase{2, 0xB800, 1},
                                           SegCase{1, 0xB800, 0}),
                         [](const auto& info) { return "mode" + std::to_string(info.param.mode); });

TEST(Vseg, Mode7VideoMemoryIsReachedThroughB000) {
    fresh(7);
    pc::headless().poke(3, 4, {'Q', 0x70});
    unsigned char buf[2];
    zf::vsave(3, 4, 3, 4, buf);
    EXPECT_EQ(buf[0], 'Q');
    EXPECT_EQ(buf[1], 0x70);
}

// ---- monoattr ------------------------------------------------------------

struct AttrCase {
    int in, mono_out;
};

class MonoattrTable : public ::testing::TestWithParam<AttrCase> {};

TEST_P(MonoattrTable, OnMonochrome) {
    fresh(7);
    int a = GetParam().in;
    zf::monoattr(&a);
    EXPECT_EQ(a, GetParam().mono_out) << std::hex << GetParam().in;
}

TEST_P(MonoattrTable, OnColourUnchanged) {
    fresh(3);
    int a = GetParam().in;
    zf::monoattr(&a);
    EXPECT_EQ(a, GetParam().in);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, MonoattrTable,
    ::testing::Values(AttrCase{0x1F, 0x0F}, AttrCase{0x17, 0x07}, AttrCase{0x71, 0x70},
                      AttrCase{0x4E, 0x0F}, AttrCase{0x20, 0x70}, AttrCase{0x9E, 0x8F},
                      AttrCase{0x00, 0x00}, AttrCase{0x07, 0x07}, AttrCase{0x70, 0x70},
                      AttrCase{0x77, 0x07}, AttrCase{0x08, 0x08}, AttrCase{0x80, 0x80},
                      AttrCase{0xF0, 0xF0}, AttrCase{0x76, 0x70}, AttrCase{0x66, 0x07},
                      AttrCase{0x0F, 0x0F}, AttrCase{0xFF, 0x8F}),
    [](const auto& info) {
        char buf[8];
        std::snprintf(buf, sizeof buf, "x%02X", info.param.in);
        return std::string(buf);
    });

TEST(Monoattr, BlackAndWhiteModesMapToo) {
    fresh(2);
    int a = 0x4E;
    zf::monoattr(&a);
    EXPECT_EQ(a, 0x0F);
}

// ---- cursor and characters -------------------------------------------------

TEST(Video, VputcAdvancesWithoutWrapping) {
    fresh();
    zf::gotoxy(5, 79);
    zf::vputc('X', 0x1E);
    EXPECT_EQ(ch(5, 79), 'X');
    EXPECT_EQ(attr(5, 79), 0x1E);
    EXPECT_EQ(cursor(), std::make_pair(5, 80));
    EXPECT_EQ(ch(6, 0), ' ');
}

TEST(Video, VcellAndVfillDoNotMoveTheCursor) {
    fresh();
    zf::gotoxy(2, 78);
    zf::vcell('a', 0x12);
    EXPECT_EQ(cursor(), std::make_pair(2, 78));
    zf::vfill('b', 0x34, 5);  // runs on into the next row
    EXPECT_EQ(cursor(), std::make_pair(2, 78));
    EXPECT_EQ(chars(2, 78, 79), "bb");
    EXPECT_EQ(chars(3, 0, 3), "bbb ");
    EXPECT_EQ(attr(3, 2), 0x34);
    zf::gotoxy(24, 78);
    zf::vfill('z', 0x07, 10);  // never past the last cell
    EXPECT_EQ(chars(24, 78, 79), "zz");
}

TEST(Video, ClsBlanksIn07AndHomesTheCursor) {
    fresh();
    pattern();
    zf::gotoxy(10, 10);
    zf::cls();
    for (int r = 0; r < 25; ++r)
        for (int c = 0; c < 80; ++c) {
            ASSERT_EQ(ch(r, c), ' ');
            ASSERT_EQ(attr(r, c), 0x07);
        }
    EXPECT_EQ(cursor(), std::make_pair(0, 0));
}

TEST(Video, GotoxyRow30HidesTheCursor) {
    fresh();
    zf::gotoxy(30, 0);
    EXPECT_FALSE(pc::headless().cursor_visible());
    zf::gotoxy(1, 1);
    EXPECT_TRUE(pc::headless().cursor_visible());
}

TEST(Video, Switches) {
    fresh();
    EXPECT_EQ(zf::setretrace(8), 8);
    EXPECT_EQ(zf::setretrace(0), 1);
    EXPECT_EQ(zf::setretrace(8), 8);
    EXPECT_EQ(zf::setretrace(1), 1);
    EXPECT_EQ(zf::setretrace(3), 1);
    EXPECT_EQ(zf::setmscroll(5), 1);
    EXPECT_EQ(zf::setmscroll(0), 0);
    EXPECT_EQ(zf::setmscroll(-1), 1);
}

// ---- rectangle copies ------------------------------------------------------

TEST(Video, SaveThenRestoreLeavesTheScreen) {
    fresh();
    pattern();
    const Screen before = snap();
    std::vector<unsigned char> buf(6 * 20 * 2);
    zf::vsave(3, 7, 8, 26, buf.data());
    zf::vrestore(3, 7, 8, 26, buf.data());
    EXPECT_SCREEN(before);
    // The image is row by row, cell by cell, character then attribute.
    EXPECT_EQ(buf[0], ch(3, 7));
    EXPECT_EQ(buf[1], attr(3, 7));
    EXPECT_EQ(buf[40], ch(4, 7));
    EXPECT_EQ(buf[239], attr(8, 26));
}

TEST(Video, OneCellCopiesTwoBytes) {
    fresh();
    pattern();
    unsigned char buf[6];
    std::memset(buf, 0xEE, sizeof buf);
    zf::vsave(24, 79, 24, 79, buf + 2);
    EXPECT_EQ(buf[1], 0xEE);
    EXPECT_EQ(buf[2], ch(24, 79));
    EXPECT_EQ(buf[3], attr(24, 79));
    EXPECT_EQ(buf[4], 0xEE);
    const unsigned char cell[2] = {'#', 0x4F};
    zf::vrestore(0, 0, 0, 0, cell);
    EXPECT_EQ(ch(0, 0), '#');
    EXPECT_EQ(attr(0, 0), 0x4F);
    EXPECT_NE(ch(0, 1), '#');
}

TEST(Video, ColourCopiesWaitForARetracePerRow) {
    fresh(3);
    auto& m = pc::detail::fast_ports;
    std::vector<unsigned char> buf(4000);
    for (int mask : {1, 8}) {
        zf::setretrace(mask);
        const unsigned reads = m.status_reads;
        zf::vsave(0, 0, 9, 79, buf.data());
        // Each of the 10 rows waits for the end of a retrace and the start of
        // the next: at least two reads of 3DAh per row.
        EXPECT_GE(m.status_reads - reads, 20u) << "mask " << mask;
        EXPECT_TRUE(pc::detail::fast_ports.interrupts);
    }
}

TEST(Video, MonochromeCopiesDoNotWait) {
    fresh(7);
    auto& m = pc::detail::fast_ports;
    std::vector<unsigned char> buf(4000);
    const unsigned reads = m.status_reads;
    zf::vsave(0, 0, 24, 79, buf.data());
    zf::vrestore(0, 0, 24, 79, buf.data());
    EXPECT_EQ(m.status_reads, reads);
}

TEST(Video, VretraceCopiesAfterARetraceStartWithInterruptsRestored) {
    fresh();
    auto& m = pc::detail::fast_ports;
    const unsigned char src[5] = {1, 2, 3, 4, 5};
    unsigned char dst[5] = {};
    const unsigned reads = m.status_reads;
    zf::vretrace(src, dst, 5);
    EXPECT_EQ(std::memcmp(src, dst, 5), 0);
    EXPECT_GE(m.status_reads - reads, 2u);
    EXPECT_TRUE(pc::detail::fast_ports.interrupts);
    // Forward, byte by byte: an overlapping copy one byte up repeats the first.
    unsigned char run[6] = {9, 8, 7, 6, 5, 4};
    zf::vretrace(run, run + 1, 5);
    EXPECT_EQ(std::vector<unsigned char>(run, run + 6), std::vector<unsigned char>(6, 9));
}

TEST(Video, VidoffAndVidonWriteTheModeControlPort) {
    fresh(3);
    zf::vseg();
    zf::vidoff();
    EXPECT_EQ(pc::headless().port(0x3D8), 0x21);
    EXPECT_FALSE(pc::machine().video_on());
    zf::vidon();
    EXPECT_EQ(pc::headless().port(0x3D8), 0x29);
    EXPECT_TRUE(pc::machine().video_on());
}

TEST(Video, VidoffDoesNothingOnMonochrome) {
    fresh(7);
    zf::vseg();
    const unsigned reads = pc::detail::fast_ports.status_reads;
    const unsigned char before = pc::headless().port(0x3D8);
    zf::vidoff();
    EXPECT_EQ(pc::headless().port(0x3D8), before);
    EXPECT_EQ(pc::detail::fast_ports.status_reads, reads);
}

// ---- scrolling: vmscroll against vscroll -------------------------------------

struct ScrollCase {
    int top, left, bottom, right;
};

class ScrollEquality : public ::testing::TestWithParam<ScrollCase> {};

// Every direction and line count gives the same picture by both paths.
TEST_P(ScrollEquality, MemoryEqualsBios) {
    fresh();
    const ScrollCase r = GetParam();
    const int height = r.bottom - r.top + 1;
    std::vector<int> counts;
    for (int n = 0; n <= height + 2; ++n) counts.push_back(n);
    for (int n : {24, 25, 40, 255, 256, 257, -1}) counts.push_back(n);
    for (int dir : {0, 1})
        for (int n : counts) {
            pattern(static_cast<unsigned>(n));
            zf::vscroll(r.top, r.left, r.bottom, r.right, dir, n, 0x5A);
            const Screen bios = snap();
            pattern(static_cast<unsigned>(n));
            EXPECT_EQ(zf::vmscroll(r.top, r.left, r.bottom, r.right, dir, n, 0x5A), 0);
            EXPECT_EQ(diff(bios, snap()), "") << "direction " << dir << " lines " << n;
        }
}

INSTANTIATE_TEST_SUITE_P(Rectangles, ScrollEquality,
                         ::testing::Values(ScrollCase{0, 0, 24, 79}, ScrollCase{5, 10, 7, 30},
                                           ScrollCase{12, 40, 12, 40}, ScrollCase{3, 0, 20, 0},
                                           ScrollCase{0, 79, 24, 79}, ScrollCase{20, 1, 24, 78}));

TEST(Vmscroll, ThreeRowExamples) {
    fresh();
    auto put_rows = [] {
        for (int c = 0; c < 6; ++c) {
            pc::headless().poke(4, 10 + c, {'a', 7});
            pc::headless().poke(5, 10 + c, {'b', 7});
            pc::headless().poke(6, 10 + c, {'c', 7});
        }
    };
    put_rows();
    zf::vmscroll(4, 10, 6, 15, 1, 1, 0x1E);
    EXPECT_EQ(chars(4, 10, 15), "      ");
    EXPECT_EQ(attr(4, 12), 0x1E);
    EXPECT_EQ(chars(5, 10, 15), "aaaaaa");
    EXPECT_EQ(chars(6, 10, 15), "bbbbbb");
    put_rows();
    zf::vmscroll(4, 10, 6, 15, 0, 1, 0x1E);
    EXPECT_EQ(chars(4, 10, 15), "bbbbbb");
    EXPECT_EQ(chars(5, 10, 15), "cccccc");
    EXPECT_EQ(chars(6, 10, 15), "      ");
    put_rows();
    zf::vmscroll(4, 10, 6, 15, 0, 0, 0x1E);
    for (int r = 4; r <= 6; ++r) EXPECT_EQ(chars(r, 10, 15), "      ");
    EXPECT_EQ(chars(4, 9, 9), " ");  // outside untouched (blank screen)
}

TEST(Vmscroll, BadDirectionChangesNothing) {
    fresh();
    pattern();
    const Screen before = snap();
    for (int dir : {2, -1, 7}) EXPECT_EQ(zf::vmscroll(0, 0, 24, 79, dir, 1, 0x07), -1);
    EXPECT_SCREEN(before);
    zf::vscroll(0, 0, 24, 79, 2, 1, 0x07);  // AH = 08h: not a scroll
    EXPECT_SCREEN(before);
}

TEST(Vmscroll, NoBufferLeavesTheScreen) {
    fresh();
    pattern();
    const Screen before = snap();
    pc::headless().fail_allocs(0, 1);
    EXPECT_EQ(zf::vmscroll(2, 2, 10, 50, 0, 3, 0x07), -1);
    EXPECT_SCREEN(before);
    // A blanking scroll needs no buffer.
    pc::headless().fail_allocs(0, 1);
    EXPECT_EQ(zf::vmscroll(2, 2, 10, 50, 1, 0, 0x07), 0);
    EXPECT_EQ(chars(2, 2, 4), "   ");
}

TEST(Vmscroll, CopiesAreRetraceSynchronisedAndNeverBlankTheDisplay) {
    fresh(3);
    auto& m = pc::detail::fast_ports;
    const unsigned reads = m.status_reads;
    zf::vmscroll(0, 0, 9, 79, 0, 2, 0x07);
    EXPECT_GE(m.status_reads - reads, 20u);
    EXPECT_EQ(pc::headless().port(0x3D8), 0x29);
}

// ---- vputs, ZFKORDER's form -------------------------------------------------

TEST(VputsOrder, LineFeedAloneKeepsTheColumn) {
    fresh();
    zf::gotoxy(3, 5);
    zf::vputs("ab\ncd", 0x1F);
    EXPECT_EQ(chars(3, 5, 6), "ab");
    EXPECT_EQ(chars(4, 7, 8), "cd");
    EXPECT_EQ(attr(4, 7), 0x1F);
    EXPECT_EQ(cursor(), std::make_pair(4, 9));
    EXPECT_EQ(pc::headless().console_text(), "\n");
}

TEST(VputsOrder, ControlCharactersGoToDos) {
    fresh();
    zf::gotoxy(2, 10);
    zf::vputs("xy\b\bZ\r\x07Q", 0x2E);
    EXPECT_EQ(chars(2, 10, 11), "Zy");
    EXPECT_EQ(ch(2, 0), 'Q');
    EXPECT_EQ(attr(2, 0), 0x2E);
    EXPECT_EQ(pc::headless().bells(), 1);
    EXPECT_EQ(pc::headless().console_text(), "\b\b\r\x07");
}

TEST(VputsOrder, HighCodesAreWrittenWithTheAttribute) {
    fresh();
    zf::gotoxy(0, 0);
    zf::vputs("\xC8\x7F\xFF", 0x4A);
    // 127 is a control character: it goes to DOS, which shows it at the
    // cursor in the cell's own attribute. FFh shows as a no-break space.
    EXPECT_EQ(text(0, 0, 0, 3), "╚⌂\u00A0 ");
    EXPECT_EQ(attrs(0, 0, 0, 3), "4A 07 4A 07");
    EXPECT_EQ(pc::headless().console_text(), "\x7F");
    EXPECT_EQ(ch(0, 2), 0xFF);
}

}  // namespace
