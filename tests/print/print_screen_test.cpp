// The text screen printed with prtscreen to a PDF: its words as text at
// their places, its box lines drawn whole from one cell to the next.
#include <cairo.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "common/temp_dir.h"
#include "pc/render/pdf_pages.h"
#include "print/pdf_words.h"
#include "zenfold/pc/headless.h"
#include "zenfold/pcserv.h"

namespace {

using print_test::Word;

TEST(PrintScreen, BoxLinesAreDrawnAcrossCellsAndWordsAreText) {
    auto& h = pc::headless();
    h.fill(' ', 0x07);
    const std::string top = "\xC9" + std::string(18, '\xCD') + "\xBB";
    const std::string side = "\xBA Hello, printer \xB3 \xBA";
    const std::string bottom = "\xC8" + std::string(18, '\xCD') + "\xBC";
    for (int i = 0; i < 20; ++i) {
        h.poke(2, 10 + i, {static_cast<unsigned char>(top[i]), 0x1F});
        h.poke(3, 10 + i, {static_cast<unsigned char>(side[i]), 0x1F});
        h.poke(4, 10 + i, {static_cast<unsigned char>(bottom[i]), 0x1F});
    }
    zf::prtscreen();

    test_support::TempDir dir;
    const std::string pdf = dir / "screen.pdf";
    pc::render::PageLayout layout;
    layout.put(h.printed());
    const int fd = open(pdf.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::string why;
    ASSERT_TRUE(pc::render::write_pdf(layout.sheets(), pc::render::Paper::letter, fd, &why)) << why;
    close(fd);
    const double left = pc::render::grid_left(pc::render::Paper::letter);
    EXPECT_EQ(print_test::pdf_words(pdf, left, 0),
              (std::vector<Word>{{1, 3, 12, "Hello,"}, {1, 3, 19, "printer"}}));

    // Four pixels a point: a cell is 28.8 x 48 pixels.
    int status = -1;
    print_test::run(
        "pdftoppm -r 288 -gray -png -singlefile '" + pdf + "' '" + (dir / "page").string() + "'",
        &status);
    ASSERT_EQ(status, 0);
    cairo_surface_t* page = cairo_image_surface_create_from_png((dir / "page.png").c_str());
    ASSERT_EQ(cairo_surface_status(page), CAIRO_STATUS_SUCCESS);
    const unsigned char* data = cairo_image_surface_get_data(page);
    const int stride = cairo_image_surface_get_stride(page);
    auto ink = [&](int x, int y) { return (data[y * stride + x * 4] & 0xFF) < 128; };
    auto px = [&](double col) { return static_cast<int>((left + col * 7.2) * 4); };
    // The two strokes of the top edge, found in the middle of a cell.
    std::vector<int> strokes;
    for (int y = 2 * 48; y < 3 * 48; ++y)
        if (ink(px(15.5), y) && !ink(px(15.5), y - 1)) strokes.push_back(y);
    ASSERT_EQ(strokes.size(), 2u);
    for (int y : strokes) {  // from the first cell after the corner to the other corner
        int x = px(11);
        while (x < px(29) && ink(x, y)) ++x;
        EXPECT_EQ(x, px(29)) << "the line breaks at x " << x << ", y " << y;
    }
    // The single line inside is one stroke from the top of its cell to the bottom.
    int y = 3 * 48;
    while (y < 4 * 48 && ink(px(27.5), y)) ++y;
    EXPECT_EQ(y, 4 * 48);
    cairo_surface_destroy(page);
}

}  // namespace
