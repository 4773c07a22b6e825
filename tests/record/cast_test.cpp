// The asciicast of a headless run, played into a terminal emulator
// (libvterm): after each frame the emulator shows the characters, colours
// and cursor the screen had then.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "cast_player.h"
#include "common/temp_dir.h"
#include "programs.h"
#include "zenfold/pc/cp437.h"
#include "zenfold/pc/headless.h"
#include "zenfold/screen.h"

namespace {

TEST(Cast, PlaysBackAsTheScreensWereInAnEmulator) {
    test_support::TempDir dir;
    const std::string cast = (dir / "run.cast").string();
    pc::Headless& h = pc::headless();
    h.cast(cast);
    struct Step {
        int key;
        std::vector<unsigned char> vram;
    };
    // Coloured windows (one of them bright on blue, one blinking), keys
    // typed, and the screen kept after each.
    zf::setattr(0x1E);
    const int a = zf::wopen(1, 1, 10, 40, 1);
    zf::wputs(a, "Ahoy \x01 \xB0\xDB");
    zf::setattr(0xCF);
    const int b = zf::wopen(5, 30, 15, 70, 2);
    zf::wputs(b, "blink");
    h.text("xyz");
    h.key(27);
    for (int k; (k = pc::getch()) != 27;) {
        const char s[2] = {static_cast<char>(k), 0};
        zf::wputs(b, s);
    }
    pc::kbhit();  // presents the last screen
    h.stop_cast();

    recordtest::CastPlayer player;
    EXPECT_GE(player.play(cast), 2);
    EXPECT_EQ(player.header.rfind("{\"version\": 2, \"width\": 80, \"height\": 25", 0), 0u)
        << player.header;
    // The last frame is the screen now, cell for cell.
    for (int r = 0; r < 25; ++r)
        for (int c = 0; c < 80; ++c) {
            const VTermScreenCell cell = player.cell(r, c);
            const pc::Cell pcell = h.cell(r, c);
            const char32_t want = pc::cp437_to_unicode(pcell.ch);
            ASSERT_EQ(cell.chars[0] == 0 ? U' ' : cell.chars[0], want) << r << "," << c;
            ASSERT_TRUE(VTERM_COLOR_IS_INDEXED(&cell.fg));
            EXPECT_EQ(recordtest::pc_colour(cell.fg), pcell.attr & 0x0F) << r << "," << c;
            EXPECT_EQ(recordtest::pc_colour(cell.bg), (pcell.attr >> 4) & 0x07) << r << "," << c;
            EXPECT_EQ(cell.attrs.blink != 0, (pcell.attr & 0x80) != 0) << r << "," << c;
        }
    EXPECT_NE(h.dump().find("blinkxyz"), std::string::npos) << h.dump();
}

}  // namespace
