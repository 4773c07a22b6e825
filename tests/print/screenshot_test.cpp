// Screenshots of the headless screen, read back pixel by pixel.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "common/temp_dir.h"
#include "zenfold/pc/headless.h"
#include "zenfold/pc/services.h"

namespace {

// An 80 by 25 screen of cells this size makes the 720 by 400 picture the first test expects.
constexpr int kW = 9, kH = 16;

class Picture {
public:
    // The PNG is loaded into memory here, so a Picture keeps the screen as it was at construction
    // and later pokes do not change it.
    explicit Picture(pc::Shot shot = {}) {
        test_support::TempDir dir;
        const std::string path = dir / "shot.png";
        pc::headless().screenshot(path, shot);
        s_ = cairo_image_surface_create_from_png(path.c_str());
    }
    ~Picture() { cairo_surface_destroy(s_); }
    int width() const { return cairo_image_surface_get_width(s_); }
    int height() const { return cairo_image_surface_get_height(s_); }
    std::uint32_t at(int x, int y) const {
        // The stride counts bytes, so the row is found on the byte pointer before the cast to
        // 32-bit pixels.
        const auto* row = cairo_image_surface_get_data(s_) + y * cairo_image_surface_get_stride(s_);
        // The mask drops the top byte, which holds alpha or nothing, and leaves 0xRRGGBB.
        return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFF;
    }
    // Row 1, column 14 reads pixel (130, 24). One pixel is enough where a cell is solid; letters
    // need colours().
    std::uint32_t centre(int row, int col) const {
        return at(col * kW + kW / 2, row * kH + kH / 2);
    }
    std::set<std::uint32_t> colours(int row, int col) const {
        std::set<std::uint32_t> c;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) c.insert(at(col * kW + x, row * kH + y));
        return c;
    }

private:
    cairo_surface_t* s_;
};

// The loop variable is unsigned so that code page bytes such as 0xDB stay above 127 instead of
// turning negative.
void put(int row, int col, std::string_view text, unsigned char attr) {
    for (unsigned char c : text) pc::headless().poke(row, col++, {c, attr});
}

TEST(Screenshot, CellsShowTheirAttributesPaletteColours) {
    auto& h = pc::headless();
    h.fill(' ', 0x07);
    // The low four bits choose the foreground and the next three the background: 0x1F is colour
    // 15, white, on colour 1, blue. Bit 7 is clear in these cases, so nothing blinks.
    struct Case {
        unsigned char attr;
        std::uint32_t fg, bg;
    } cases[] = {
        {0x1F, 0xFFFFFF, 0x0000AA}, {0x4E, 0xFFFF55, 0xAA0000}, {0x70, 0x000000, 0xAAAAAA},
        {0x2A, 0x55FF55, 0x00AA00}, {0x06, 0xAA5500, 0x000000}, {0x3D, 0xFF55FF, 0x00AAAA},
        {0x58, 0x555555, 0xAA00AA}, {0x09, 0x5555FF, 0x000000},
    };
    for (int i = 0; i < 8; ++i) {
        // The space gives a cell of pure background and the full block one of pure foreground, so
        // their centres can be compared exactly.
        put(i, 0, " \xDB", cases[i].attr);
        put(i, 2, "W", cases[i].attr);
    }
    const Picture p;
    EXPECT_EQ(p.width(), 720);
    EXPECT_EQ(p.height(), 400);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(p.centre(i, 0), cases[i].bg);
        EXPECT_EQ(p.centre(i, 1), cases[i].fg);
        // A glyph from the font: strokes in the foreground, nothing between.
        EXPECT_EQ(p.colours(i, 2), (std::set<std::uint32_t>{cases[i].fg, cases[i].bg}));
    }
    // No case wrote to this cell, so it still has the black background of the fill.
    EXPECT_EQ(p.centre(20, 40), 0x000000u);
}

TEST(Screenshot, DoubleLineBoxIsContinuousAcrossCells) {
    auto& h = pc::headless();
    h.fill(' ', 0x07);
    put(3, 10, "\xC9\xCD\xCD\xCD\xCD\xCD\xCD\xBB", 0x1E);
    put(4, 10, "\xBA      \xBA", 0x1E);
    put(5, 10, "\xC8\xCD\xCD\xCD\xCD\xCD\xCD\xBC", 0x1E);
    const Picture p;
    const std::uint32_t line = 0xFFFF55;
    // The rows of the top edge's two strokes, found in the middle of a cell.
    std::vector<int> strokes;
    // Column 12 holds a plain horizontal piece, clear of the corners, so a double line crosses
    // this pixel column exactly twice.
    for (int y = 0; y < kH; ++y)
        if (p.at(12 * kW + kW / 2, 3 * kH + y) == line) strokes.push_back(3 * kH + y);
    ASSERT_EQ(strokes.size(), 2u);
    for (int y : strokes) {
        // Columns 11 to 16 cover pixels 99 to 152. Glyphs drawn eight pixels wide with an empty
        // ninth would stop the scan at x 107.
        int x = 11 * kW;  // from the corner's cell on, to the right corner's cell
        while (x < 17 * kW && p.at(x, y) == line) ++x;
        EXPECT_EQ(x, 17 * kW) << "gap at x " << x << ", y " << y;
    }
    // The left side's strokes run down from the top corner to the bottom one.
    std::vector<int> sides;
    for (int x = 0; x < kW; ++x)
        if (p.at(10 * kW + x, 4 * kH + kH / 2) == line) sides.push_back(10 * kW + x);
    ASSERT_EQ(sides.size(), 2u);
    for (int x : sides) {
        // The scan runs from y 58 to 86, starting and ending two pixels inside the corners'
        // middles, past the point where the strokes turn.
        int y = 3 * kH + kH / 2 + 2;
        while (y < 5 * kH + kH / 2 - 2 && p.at(x, y) == line) ++y;
        EXPECT_EQ(y, 5 * kH + kH / 2 - 2) << "gap at x " << x << ", y " << y;
    }
}

TEST(Screenshot, MonochromeShowsOnlyMonochromeShades) {
    auto& h = pc::headless();
    h.set_mode(7);
    h.fill(' ', 0x07);
    const unsigned char attrs[] = {0x07, 0x0F, 0x70, 0x01, 0x00, 0x1E, 0x4F, 0x71, 0x87, 0xF0};
    // The text fills columns 0 to 15, with the full block in column 14 and the lower half block in
    // column 15; the centre checks below rely on these places.
    for (int i = 0; i < 10; ++i) put(i, 0, "Zenfold \xC9\xCD\xBB\xB0\xB1\xB2\xDB\xDC", attrs[i]);
    const Picture p;
    std::set<std::uint32_t> seen;
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x) seen.insert(p.at(x, y));
    EXPECT_EQ(seen, (std::set<std::uint32_t>{0x000000, 0xAAAAAA, 0xFFFFFF}));
    EXPECT_EQ(p.centre(2, 0), 0xAAAAAAu);   // reverse: the background lit
    // A cell's centre lies in the lower half block, so it would be lit if attribute 0x00 drew
    // anything.
    EXPECT_EQ(p.centre(4, 15), 0x000000u);  // blank: nothing shows
    EXPECT_EQ(p.centre(1, 14), 0xFFFFFFu);  // intense
}

TEST(Screenshot, BlinkIsASecondFrameOrABrightBackground) {
    auto& h = pc::headless();
    h.fill(' ', 0x07);
    // 0x9E is the blink bit, background 1 (blue) and foreground 14 (yellow).
    put(0, 0, "\xDB", 0x9E);
    // The second value of a Shot picks the blink frame; in frame 1 a blinking character gives way
    // to its background.
    const Picture shown, hidden({false, 1});
    EXPECT_EQ(shown.centre(0, 0), 0xFFFF55u);
    EXPECT_EQ(hidden.centre(0, 0), 0x0000AAu);
    pc::outp(0x3D8, 0x09);  // blinking off: bit 7 brightens the background
    put(0, 1, " ", 0x9E);
    // This is the frame that hid the block before, so yellow at its centre shows that blinking has
    // stopped.
    const Picture bright({false, 1});
    EXPECT_EQ(bright.centre(0, 0), 0xFFFF55u);
    EXPECT_EQ(bright.centre(0, 1), 0x5555FFu);
}

TEST(Screenshot, CursorOnlyWhenAsked) {
    auto& h = pc::headless();
    h.fill(' ', 0x1F);
    pc::Regs r{};
    // BIOS video function 2 moves the cursor to row dh, column dl.
    r.ah = 0x02, r.dh = 5, r.dl = 7;
    pc::int86(0x10, r);
    const Picture plain, with({true, 0});
    // The default cursor covers scan lines 6 and 7 of 8: the cell's bottom.
    EXPECT_EQ(plain.at(7 * kW + 4, 5 * kH + 14), 0x0000AAu);
    EXPECT_EQ(with.at(7 * kW + 4, 5 * kH + 14), 0xFFFFFFu);
    EXPECT_EQ(with.at(7 * kW + 4, 5 * kH + 4), 0x0000AAu);
}

TEST(Screenshot, UnwritablePathThrowsWithTheReason) {
    pc::headless().fill(' ', 0x07);
    EXPECT_THROW(pc::headless().screenshot("/nonexistent-dir/x.png"), std::runtime_error);
}

}  // namespace
