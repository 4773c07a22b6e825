// The terminal's output replayed in a terminal emulator must show the
// video RAM cell for cell: glyph, colours, blink, and the cursor.
#include <gtest/gtest.h>

#include <array>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <sstream>

#include "pc/terminal/terminal.h"
#include "terminal/pty_screen.h"
#include "zenfold/pc/cp437.h"

namespace {

using pc::term::Palette;
using pc::term::Terminal;

// What the adapter shows, as the registers give it.
struct Frame {
    const std::uint8_t* vram = nullptr;
    int mode = 3;
    int cursor_row = 0, cursor_col = 0;
    int cursor_start = 6, cursor_end = 7;
    bool blink = true;
};

pc::ScreenPicture picture(const Frame& f) {
    pc::ScreenPicture p;
    p.cells = f.vram;
    p.mode = f.mode;
    p.blink = f.blink;
    p.cursor_row = f.cursor_row, p.cursor_col = f.cursor_col;
    p.cursor = pc::cursor_shape(f.mode, f.cursor_row, f.cursor_col, f.cursor_start, f.cursor_end);
    return p;
}

constexpr int kAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};
constexpr int kRgb = 1 << 24;

int colour_code(const VTermColor& c) {
    if (zftest::colour_index(c) == -1) return -1;
    if (VTERM_COLOR_IS_RGB(&c)) return kRgb | c.rgb.red << 16 | c.rgb.green << 8 | c.rgb.blue;
    return zftest::colour_index(c);
}

struct Want {
    char32_t glyph;
    int fg, bg;  // terminal colour index, -1 the terminal's default, kRgb | 0xRRGGBB
    bool bold, blink, reverse, underline;
};

// What a PC display shows for a cell, in terminal terms.
Want want(std::uint8_t ch, std::uint8_t attr, Palette palette, const Frame& f, bool exact) {
    Want w{pc::cp437_to_unicode(ch), -1, -1, false, false, false, false};
    if (w.glyph == 0 || w.glyph == 0xA0) w.glyph = U' ';
    const bool blink = (attr & 0x80) && f.blink;
    const int fg = attr & 7, bg = (attr >> 4) & 7;
    if (f.mode == 7 || palette == Palette::mono) {
        if (fg == 0 && bg == 0) {
            w.glyph = U' ';
            return w;
        }
        w.reverse = fg == 0 && bg == 7;
        w.underline = fg == 1 && bg == 0;
        // Intensity brightens the light part: the background of a reverse cell.
        w.bold = w.reverse ? (attr & 0x80) && !f.blink : (attr & 0x08) != 0;
        w.blink = blink;
        return w;
    }
    w.blink = blink;
    if (exact) {
        w.fg = kRgb | static_cast<int>(pc::palette_rgb(attr & 15));
        w.bg = kRgb | static_cast<int>(pc::palette_rgb(bg + ((attr & 0x80) && !f.blink ? 8 : 0)));
        return w;
    }
    w.fg = kAnsi[fg];
    w.bg = kAnsi[bg];
    if (palette == Palette::colour16) {
        w.fg += attr & 0x08;
        if ((attr & 0x80) && !f.blink) w.bg += 8;
    } else {
        w.bold = attr & 0x08;
    }
    return w;
}

std::string describe(const Want& w) {
    std::ostringstream o;
    o << "U+" << std::hex << static_cast<unsigned>(w.glyph) << std::dec << " fg " << w.fg << " bg "
      << w.bg << (w.bold ? " bold" : "") << (w.blink ? " blink" : "")
      << (w.reverse ? " reverse" : "") << (w.underline ? " underline" : "");
    return o.str();
}

Want seen(const zftest::Emulator& emu, int r, int c) {
    const VTermScreenCell cell = emu.cell(r, c);
    return Want{emu.glyph(r, c),          colour_code(cell.fg),  colour_code(cell.bg),
                cell.attrs.bold != 0,     cell.attrs.blink != 0, cell.attrs.reverse != 0,
                cell.attrs.underline != 0};
}

// Every cell that differs, a few of them described.
std::string mismatches(const zftest::Emulator& emu, const Frame& f, Palette palette,
                       bool exact = false) {
    std::ostringstream o;
    int n = 0;
    for (int r = 0; r < 25; ++r)
        for (int c = 0; c < 80; ++c) {
            const Want w =
                want(f.vram[r * 160 + c * 2], f.vram[r * 160 + c * 2 + 1], palette, f, exact);
            const Want s = seen(emu, r, c);
            if (w.glyph == s.glyph && w.fg == s.fg && w.bg == s.bg && w.bold == s.bold &&
                w.blink == s.blink && w.reverse == s.reverse && w.underline == s.underline)
                continue;
            if (++n <= 5)
                o << "(" << r << "," << c << ") char " << int(f.vram[r * 160 + c * 2]) << " attr "
                  << std::hex << int(f.vram[r * 160 + c * 2 + 1]) << std::dec << ": want "
                  << describe(w) << ", terminal shows " << describe(s) << "\n";
        }
    if (n) o << n << " cells differ\n";
    return o.str();
}

struct Case {
    const char* type;
    int mode;
    bool no_color;
    Palette palette;
    bool exact = false;  // the PC's colours in 24-bit colour
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.type << " mode " << c.mode;
}

class ScreenTest : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        setenv("TERMINFO_DIRS", ZF_TERMINFO_DIR ":", 1);
        std::setlocale(LC_CTYPE, "C.UTF-8");
    }

    std::unique_ptr<Terminal> open(zftest::Pty& pty, const char* type, bool no_color = false,
                                   bool exact = false) {
        Terminal::Options opt;
        opt.rgb = exact ? Terminal::Rgb::on : Terminal::Rgb::off;
        opt.in_fd = opt.out_fd = pty.slave;
        opt.type = type;
        opt.no_color = no_color;
        std::string why;
        auto t = Terminal::open(opt, &why);
        EXPECT_TRUE(t) << why;
        return t;
    }

    // Presents the frame and replays what was written.
    void show(Terminal& t, zftest::Pty& pty, zftest::Emulator& emu, const Frame& f) {
        t.present(picture(f));
        emu.feed(pty.settle());
    }

    std::array<std::uint8_t, 4000> vram{};
};

// Each frame changes something the one before showed: cells, rows moved as
// by a scroll, the cursor, the blink bit.
TEST_P(ScreenTest, EmulatedScreenMatchesVideoRamFrameAfterFrame) {
    const Case k = GetParam();
    zftest::Pty pty;
    zftest::Emulator emu;
    auto t = open(pty, k.type, k.no_color, k.exact);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->palette(), k.palette);
    EXPECT_EQ(t->exact_colours(), k.exact);

    // Every code and nearly every attribute, not in step with each other.
    // Left out: text in its own background colour (other than black), so
    // that an 8-colour terminal's 63 colour pairs hold every combination.
    for (int i = 0; i < 2000; ++i) {
        std::uint8_t attr = static_cast<std::uint8_t>(i);
        if ((attr & 7) == ((attr >> 4) & 7) && (attr & 7) != 0) attr ^= 0x10;
        vram[2 * i] = static_cast<std::uint8_t>(i * 37 + 11);
        vram[2 * i + 1] = attr;
    }
    Frame f;
    f.vram = vram.data();
    f.mode = k.mode;
    f.cursor_row = 3, f.cursor_col = 5;
    f.cursor_start = k.mode == 7 ? 11 : 6, f.cursor_end = k.mode == 7 ? 12 : 7;
    show(*t, pty, emu, f);
    EXPECT_EQ(mismatches(emu, f, k.palette, k.exact), "") << "first frame";
    EXPECT_TRUE(emu.cursor_visible);
    EXPECT_EQ(emu.cursor().row, 3);
    EXPECT_EQ(emu.cursor().col, 5);
    EXPECT_EQ(emu.cursor_shape, VTERM_PROP_CURSORSHAPE_UNDERLINE);

    for (int i : {0, 1, 79, 80, 1000, 1919, 1998, 1999}) {
        vram[2 * i] = 0xDB;
        vram[2 * i + 1] = static_cast<std::uint8_t>(0x9E - i);
    }
    f.cursor_row = 24, f.cursor_col = 79;
    f.cursor_start = k.mode == 7 ? 5 : 3, f.cursor_end = k.mode == 7 ? 13 : 7;
    show(*t, pty, emu, f);
    EXPECT_EQ(mismatches(emu, f, k.palette, k.exact), "") << "a few cells changed";
    EXPECT_EQ(emu.cursor().row, 24);
    EXPECT_EQ(emu.cursor().col, 79);
    EXPECT_EQ(emu.cursor_shape, VTERM_PROP_CURSORSHAPE_BLOCK);

    std::copy_backward(vram.begin(), vram.end() - 160, vram.end());
    for (int c = 0; c < 80; ++c) vram[2 * c] = ' ', vram[2 * c + 1] = 0x1F;
    f.cursor_row = 30, f.cursor_col = 0;  // parked: hidden
    show(*t, pty, emu, f);
    EXPECT_EQ(mismatches(emu, f, k.palette, k.exact), "") << "rows moved down one";
    EXPECT_FALSE(emu.cursor_visible);

    // Bit 7 now brightens the background: a terminal with 256 colour pairs
    // has to reuse some that the last frame had.
    for (int i = 0; i < 2000; ++i) vram[2 * i + 1] |= 0x80;
    f.blink = false;
    f.cursor_row = 10, f.cursor_col = 40;
    f.cursor_start = 0x26;  // cursor type with the hide bit
    show(*t, pty, emu, f);
    EXPECT_EQ(mismatches(emu, f, k.palette, k.exact), "") << "blink off";
    EXPECT_FALSE(emu.cursor_visible);

    for (int i = 0; i < 2000; ++i) vram[2 * i] = ' ', vram[2 * i + 1] = 0x07;
    f.blink = true;
    f.cursor_start = 6;
    show(*t, pty, emu, f);
    EXPECT_EQ(mismatches(emu, f, k.palette, k.exact), "") << "cleared";
    EXPECT_TRUE(emu.cursor_visible);
    EXPECT_EQ(emu.cursor().row, 10);
    EXPECT_EQ(emu.cursor().col, 40);
}

INSTANTIATE_TEST_SUITE_P(Terminals, ScreenTest,
                         ::testing::Values(Case{"zf-16color", 3, false, Palette::colour16},
                                           Case{"zf-8color", 3, false, Palette::colour8},
                                           Case{"zf-256color", 3, false, Palette::colour16},
                                           Case{"zf-256color", 7, false, Palette::colour16},
                                           Case{"zf-8color", 7, true, Palette::mono},
                                           Case{"zf-256color", 3, false, Palette::colour16, true},
                                           Case{"zf-256color", 7, false, Palette::colour16, true}),
                         [](const auto& info) {
                             std::string n = std::string(info.param.type) + "_mode" +
                                             std::to_string(info.param.mode);
                             for (char& c : n)
                                 if (c == '-') c = '_';
                             return n + (info.param.no_color ? "_no_color" : "") +
                                    (info.param.exact ? "_exact" : "");
                         });

TEST_F(ScreenTest, UnchangedFrameWritesNothing) {
    zftest::Pty pty;
    auto t = open(pty, "xterm-256color");
    ASSERT_TRUE(t);
    vram.fill(0x4E);
    Frame f;
    f.vram = vram.data();
    EXPECT_TRUE(t->present(picture(f)));
    EXPECT_NE(pty.settle(), "");
    EXPECT_FALSE(t->present(picture(f)));
    EXPECT_EQ(pty.settle(), "");
}

// Without a Unicode locale the box characters come from the terminal's
// line-drawing set: still lines, single ones exactly.
TEST_F(ScreenTest, LineDrawingSetWithoutUnicodeLocale) {
    std::setlocale(LC_CTYPE, "C");
    zftest::Pty pty;
    zftest::Emulator emu(25, 80, false);
    auto t = open(pty, "zf-256color");
    ASSERT_TRUE(t);
    for (int i = 0; i < 2000; ++i) vram[2 * i] = 'x', vram[2 * i + 1] = 0x1F;
    for (int code = 179; code <= 218; ++code)
        vram[2 * (code - 179)] = static_cast<std::uint8_t>(code);
    Frame f;
    f.vram = vram.data();
    show(*t, pty, emu, f);
    const std::u32string single = U"│┤┐└┴┬├─┼┘┌";
    for (int code = 179; code <= 218; ++code) {
        const char32_t g = emu.glyph(0, code - 179);
        EXPECT_TRUE(g >= 0x2500 && g <= 0x257F)
            << "code " << code << " shows U+" << std::hex << std::uint32_t(g);
        if (single.find(pc::cp437_to_unicode(static_cast<unsigned char>(code))) !=
            std::u32string::npos) {
            EXPECT_EQ(std::uint32_t(g),
                      std::uint32_t(pc::cp437_to_unicode(static_cast<unsigned char>(code))))
                << "code " << code;
        }
    }
    EXPECT_EQ(std::uint32_t(emu.glyph(0, 40)), std::uint32_t('x'));
    EXPECT_EQ(zftest::colour_index(emu.cell(0, 40).bg), 4);
}

TEST_F(ScreenTest, SmallTerminalShowsNoticeUntilLargeEnough) {
    zftest::Pty pty(20, 60);
    zftest::Emulator emu(20, 60);
    auto t = open(pty, "zf-256color");
    ASSERT_TRUE(t);
    EXPECT_TRUE(t->too_small());
    for (int i = 0; i < 2000; ++i) vram[2 * i] = 'Z', vram[2 * i + 1] = 0x1F;
    Frame f;
    f.vram = vram.data();
    EXPECT_FALSE(t->present(picture(f)));
    emu.feed(pty.settle());
    std::string text;
    for (int r = 0; r < 20; ++r) {
        for (int c = 0; c < 60; ++c) text += static_cast<char>(emu.glyph(r, c));
        text += '\n';
    }
    EXPECT_NE(text.find("at least 80 x 25"), std::string::npos) << text;
    EXPECT_NE(text.find("60 x 20"), std::string::npos) << text;
    EXPECT_EQ(text.find('Z'), std::string::npos) << text;

    pty.resize(25, 80);
    emu.resize(25, 80);
    std::raise(SIGWINCH);
    t->read_input(50);
    EXPECT_FALSE(t->too_small());
    show(*t, pty, emu, f);
    EXPECT_EQ(mismatches(emu, f, t->palette()), "");
}

// The PC's colours are written by the host, not curses: the notice curses
// draws when the terminal shrinks still replaces the whole screen, and the
// screen comes back whole.
TEST_F(ScreenTest, ExactColoursGiveWayToTheNoticeAndComeBack) {
    zftest::Pty pty;
    zftest::Emulator emu;
    auto t = open(pty, "zf-256color", false, true);
    ASSERT_TRUE(t);
    for (int i = 0; i < 2000; ++i) vram[2 * i] = 'Z', vram[2 * i + 1] = 0x6E;
    Frame f;
    f.vram = vram.data();
    show(*t, pty, emu, f);
    EXPECT_EQ(mismatches(emu, f, t->palette(), true), "");

    pty.resize(20, 60);
    emu.resize(20, 60);
    std::raise(SIGWINCH);
    t->read_input(50);
    emu.feed(pty.settle());
    EXPECT_TRUE(t->too_small());
    std::string text;
    for (int r = 0; r < 20; ++r)
        for (int c = 0; c < 60; ++c) text += static_cast<char>(emu.glyph(r, c));
    EXPECT_NE(text.find("60 x 20"), std::string::npos) << text;
    EXPECT_EQ(text.find('Z'), std::string::npos) << text;

    pty.resize(25, 80);
    emu.resize(25, 80);
    std::raise(SIGWINCH);
    t->read_input(50);
    vram[0] = 'Y';
    show(*t, pty, emu, f);
    EXPECT_EQ(mismatches(emu, f, t->palette(), true), "");
}

// A larger terminal shows the screen in its middle, the rest blank, and
// a resize moves it there again.
TEST_F(ScreenTest, LargerTerminalShowsTheScreenCentred) {
    zftest::Pty pty(31, 100);
    zftest::Emulator emu(31, 100);
    auto t = open(pty, "zf-256color");
    ASSERT_TRUE(t);
    for (int i = 0; i < 2000; ++i) vram[2 * i] = 'a' + i % 26, vram[2 * i + 1] = 0x1F;
    Frame f;
    f.vram = vram.data();
    f.cursor_row = 24, f.cursor_col = 79;
    auto check = [&](int rows, int cols, const char* what) {
        const int top = (rows - 25) / 2, left = (cols - 80) / 2;
        int stray = 0, wrong = 0;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) {
                const bool inside = r >= top && r < top + 25 && c >= left && c < left + 80;
                const char32_t g = emu.glyph(r, c);
                if (!inside) stray += g != U' ' && g != 0;
                if (inside)
                    wrong += g != static_cast<char32_t>('a' + ((r - top) * 80 + c - left) % 26);
            }
        EXPECT_EQ(stray, 0) << what;
        EXPECT_EQ(wrong, 0) << what;
        EXPECT_EQ(emu.cursor().row, top + 24) << what;
        EXPECT_EQ(emu.cursor().col, left + 79) << what;
    };
    show(*t, pty, emu, f);
    check(31, 100, "first frame");

    pty.resize(27, 90);
    emu.resize(27, 90);
    std::raise(SIGWINCH);
    t->read_input(50);
    show(*t, pty, emu, f);
    check(27, 90, "after a resize");
}

}  // namespace
