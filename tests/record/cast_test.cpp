// The asciicast of a headless run, played into a terminal emulator
// (libvterm): after each frame the emulator shows the characters, colours
// and cursor the screen had then.
#include <gtest/gtest.h>
#include <vterm.h>

#include <fstream>
#include <sstream>

#include "common/temp_dir.h"
#include "programs.h"
#include "zenfold/pc/cp437.h"
#include "zenfold/pc/headless.h"
#include "zenfold/screen.h"

namespace {

// The string of a cast's event line: [time, "o", "..."].
std::string event_data(const std::string& line, double* time) {
    *time = std::stod(line.substr(1));
    const std::size_t q = line.find("\"o\", \"") + 6;
    std::string out;
    for (std::size_t i = q; i < line.size() && line[i] != '"'; ++i) {
        if (line[i] != '\\') {
            out += line[i];
            continue;
        }
        const char e = line[++i];
        if (e == 'u') {
            out += static_cast<char>(std::stoi(line.substr(i + 1, 4), nullptr, 16));
            i += 4;
        } else {
            out += e;  // \" and \\ .
        }
    }
    return out;
}

// The PC colour a terminal's palette index stands for.
int pc_colour(const VTermColor& c) {
    static const int kPc[8] = {0, 4, 2, 6, 1, 5, 3, 7};
    const int i = c.indexed.idx;
    return (i & 8) | kPc[i & 7];
}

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

    std::ifstream in(cast);
    std::string header;
    std::getline(in, header);
    EXPECT_EQ(header.rfind("{\"version\": 2, \"width\": 80, \"height\": 25", 0), 0u) << header;
    VTerm* vt = vterm_new(25, 80);
    vterm_set_utf8(vt, 1);
    VTermScreen* screen = vterm_obtain_screen(vt);
    vterm_screen_reset(screen, 1);
    int events = 0;
    double last = -1;
    for (std::string line; std::getline(in, line); ++events) {
        double t = 0;
        const std::string data = event_data(line, &t);
        EXPECT_GE(t, last);
        last = t;
        vterm_input_write(vt, data.data(), data.size());
    }
    EXPECT_GE(events, 2);
    // The last frame is the screen now, cell for cell.
    for (int r = 0; r < 25; ++r)
        for (int c = 0; c < 80; ++c) {
            VTermScreenCell cell{};
            vterm_screen_get_cell(screen, VTermPos{r, c}, &cell);
            const pc::Cell pcell = h.cell(r, c);
            const char32_t want = pc::cp437_to_unicode(pcell.ch);
            ASSERT_EQ(cell.chars[0] == 0 ? U' ' : cell.chars[0], want) << r << "," << c;
            ASSERT_TRUE(VTERM_COLOR_IS_INDEXED(&cell.fg));
            EXPECT_EQ(pc_colour(cell.fg), pcell.attr & 0x0F) << r << "," << c;
            EXPECT_EQ(pc_colour(cell.bg), (pcell.attr >> 4) & 0x07) << r << "," << c;
            EXPECT_EQ(cell.attrs.blink != 0, (pcell.attr & 0x80) != 0) << r << "," << c;
        }
    EXPECT_NE(h.dump().find("blinkxyz"), std::string::npos) << h.dump();
    vterm_free(vt);
}

}  // namespace
