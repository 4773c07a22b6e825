// pcselftest in a real terminal multiplexer: what the user sees and what
// their keys become, the way out, and a terminal that is too small.
#include <gtest/gtest.h>
#include <unistd.h>

#include <sstream>
#include <string>

#include "common/run_program.h"
#include "common/tmux_session.h"
#include "pc/machine/screen_picture.h"
#include "terminal/pty_screen.h"

namespace {

class Tmux : public ::testing::Test {
protected:
    void SetUp() override {
        ZF_SKIP_WITHOUT_TMUX();
        program = test_support::bin_path("pcselftest");
        ASSERT_EQ(access(program.c_str(), X_OK), 0) << "no " << program;
    }

    // Starts the program in an 80 x 25 pane; the shell after it reports
    // how it ended and whether the terminal's modes are sane again.
    void start(const std::string& env = "", const std::string& locale = "LC_ALL=C.UTF-8") {
        // The shell outlives a Ctrl-C, as an interactive one would.
        std::ostringstream script;
        script << "trap true INT\n"
               << "env -u COLORTERM " << locale << " " << env << " " << program << "\n"
               << "echo \"[exit $?]\"\n"
               << "stty -a | tr ' ;' '\\n\\n' | grep -x -e icanon -e -icanon -e echo "
                  "-e -echo | tr '\\n' ' '\n"
               << "echo; echo [done]\nsleep 600\n";
        ASSERT_EQ(session.start(script.str()), "");
        // resize-window sizes it (not in the conf: 3.3a fails)
        session.tmux("set -g window-size manual");
    }

    // The whole screen is there once "Last key:", its last line, shows. The
    // first frame is one large write, and under load tmux may have taken in
    // only its start when the pane is read, so an earlier line proves nothing.
    std::string wait_drawn() { return wait_for("Last key:"); }

    std::string wait_for(const std::string& text, bool present = true) {
        return session.wait_for(text, present);
    }

    // The pane with its colours, replayed in an emulator.
    void colours(zftest::Emulator& emu) {
        std::string raw = session.screen("-e"), fed;
        if (!raw.empty() && raw.back() == '\n') raw.pop_back();  // else the last row scrolls
        for (char c : raw) {
            if (c == '\n') fed += '\r';
            fed += c;
        }
        emu.feed(fed);
    }

    void keys(const std::string& k) { session.keys(k); }

    test_support::TmuxSession session{"/tmp/zf-test"};
    std::string program;
};

const std::string boxes = "░▒▓│┤╡╢╖╕╣║╗╝╜╛┐└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀";
const std::string no_locale = "-u LC_ALL -u LC_CTYPE -u LANG -u LANGUAGE";

TEST_F(Tmux, DrawsGlyphsAndColoursAndEchoesKeys) {
    start();
    std::string s = wait_drawn();
    EXPECT_NE(s.find("mode 3 (colour)"), std::string::npos);
    EXPECT_NE(s.find("1Fh " + boxes), std::string::npos) << s;
    EXPECT_NE(s.find("╔════════════════════╗"), std::string::npos) << s;
    EXPECT_NE(s.find("☺ ☻ ♥ ♦"), std::string::npos) << s;
    EXPECT_NE(s.find("α ß Γ π"), std::string::npos) << s;

    zftest::Emulator emu;
    colours(emu);
    struct Expect {
        int row, fg, bg;
        bool blink;
    };
    // 07h, 1Fh, 4Eh, 70h, 2Ah, 8Ch: PC colours in terminal numbering.
    for (const Expect& e :
         {Expect{11, 7, 0, false}, Expect{12, 15, 4, false}, Expect{13, 11, 1, false},
          Expect{14, 0, 7, false}, Expect{15, 10, 2, false}, Expect{16, 9, 0, true}}) {
        const VTermScreenCell c = emu.cell(e.row, 20);
        EXPECT_EQ(zftest::colour_index(c.fg), e.fg) << "row " << e.row;
        EXPECT_EQ(zftest::colour_index(c.bg), e.bg) << "row " << e.row;
        EXPECT_EQ(c.attrs.blink != 0, e.blink) << "row " << e.row;
    }

    keys("M-x");
    wait_for("Last key: 0 45 (Alt-X)");
    keys("F1");
    wait_for("Last key: 0 59 (F1)");
    keys("Up");
    wait_for("Last key: 0 72 (Up)");
    keys("Down");
    wait_for("Last key: 0 80 (Down)");
    keys("Left");
    wait_for("Last key: 0 75 (Left)");
    keys("Right");
    wait_for("Last key: 0 77 (Right)");
    keys("Escape");
    wait_for("Last key: 27 (Esc)");
    keys("Escape");
    s = wait_for("[done]");
    EXPECT_NE(s.find("[exit 0]"), std::string::npos) << s;
    EXPECT_EQ(s.find("self-test"), std::string::npos) << "the user's screen is back\n" << s;
    EXPECT_NE(s.find("icanon echo"), std::string::npos) << s;
}

// tmux sends the modified keys in xterm's forms; each reaches the program
// as the PC keyboard's code.
TEST_F(Tmux, ModifiedKeysReachTheProgramAsThePcGivesThem) {
    start();
    wait_drawn();
    const struct {
        const char* keys;  // send-keys' names, or -l and the bytes
        const char* code;
    } cases[] = {
        {"S-F1", "0 84"},
        {"C-F1", "0 94"},
        {"M-F1", "0 104"},
        {"C-Left", "0 115"},
        {"C-Right", "0 116"},
        {"C-Home", "0 119"},
        {"C-End", "0 117"},
        {"C-PPage", "0 132"},
        {"C-NPage", "0 118"},
        {"F11", "0 133"},
        {"F12", "0 134"},
        {"M-Up", "0 152"},
        {"C-Up", "0 141"},
        {"S-F10", "0 93"},
        {"C-F12", "0 138"},
        {"C-DC", "0 147"},
        {"-l \"$(printf '\\033[E')\"", "0 76"},
        {"-l \"$(printf '\\033[27;5;9~')\"", "0 148"},
        {"-l \"$(printf '\\033[104;5u')\"", "8 ("},
        {"-l x", "120"},
    };
    for (const auto& c : cases) {
        keys(c.keys);
        wait_for(std::string("Last key: ") + c.code);
        keys("-l .");  // between two keys that give the same code
        wait_for("Last key: 46");
    }
}

TEST_F(Tmux, CtrlCEndsTheProgramAndRestoresTheTerminal) {
    start();
    wait_drawn();
    keys("C-c");
    const std::string s = wait_for("[done]");
    EXPECT_NE(s.find("[exit 130]"), std::string::npos) << s;
    EXPECT_EQ(s.find("self-test"), std::string::npos) << s;
    EXPECT_NE(s.find("icanon echo"), std::string::npos) << s;
}

TEST_F(Tmux, SmallTerminalShowsNoticeAndTheScreenComesBack) {
    start();
    wait_drawn();
    session.tmux("resize-window -t t -x 60 -y 20");
    std::string s = wait_for("80 x 25");
    EXPECT_NE(s.find("60 x 20"), std::string::npos) << s;
    EXPECT_EQ(s.find("self-test"), std::string::npos) << s;
    session.tmux("resize-window -t t -x 80 -y 25");
    s = wait_drawn();
    EXPECT_NE(s.find("╔════════════════════╗"), std::string::npos) << s;
    EXPECT_EQ(s.find("80 x 25"), std::string::npos) << s;
    keys("F1");
    wait_for("Last key: 0 59 (F1)");
}

TEST_F(Tmux, NoColourRunsTheMonochromeDisplay) {
    start("NO_COLOR=1");
    const std::string s = wait_drawn();
    EXPECT_NE(s.find("mode 7 (monochrome)"), std::string::npos) << s;
    zftest::Emulator emu;
    colours(emu);
    // 07h normal, 0Fh bright, 70h reverse, 01h underline, 87h blinking.
    EXPECT_FALSE(emu.cell(11, 20).attrs.reverse);
    EXPECT_TRUE(emu.cell(12, 20).attrs.bold);
    EXPECT_TRUE(emu.cell(13, 20).attrs.reverse);
    EXPECT_TRUE(emu.cell(14, 20).attrs.underline);
    EXPECT_TRUE(emu.cell(15, 20).attrs.blink);
    EXPECT_EQ(zftest::colour_index(emu.cell(13, 20).fg), -1);
}

// Where the terminal takes 24-bit colour, the PC's own palette; asked for
// the terminal's, its 16 colours; a setting it does not know, refused.
struct PaletteCase {
    const char* name;
    const char* env;
    bool exact;
};

class TmuxPalette : public Tmux, public ::testing::WithParamInterface<PaletteCase> {};

TEST_P(TmuxPalette, ThePcsOwnColoursWhereTheTerminalTakesThem) {
    const PaletteCase& c = GetParam();
    start(c.env);
    wait_drawn();
    zftest::Emulator emu;
    colours(emu);
    // Row 18: the sixteen foregrounds, each a full block three cells apart.
    for (int colour = 0; colour < 16; ++colour) {
        SCOPED_TRACE(colour);
        const VTermColor fg = emu.cell(18, 4 + colour * 3).fg;
        if (!c.exact) {
            EXPECT_FALSE(VTERM_COLOR_IS_RGB(&fg));
            continue;
        }
        ASSERT_TRUE(VTERM_COLOR_IS_RGB(&fg));
        EXPECT_EQ(fg.rgb.red << 16 | fg.rgb.green << 8 | fg.rgb.blue, pc::palette_rgb(colour));
    }
    // Brown, 06h, which many themes show as yellow or orange.
    const VTermColor bg = emu.cell(18, 54 + 6 * 3).bg;
    if (c.exact) {
        ASSERT_TRUE(VTERM_COLOR_IS_RGB(&bg));
        EXPECT_EQ(bg.rgb.red << 16 | bg.rgb.green << 8 | bg.rgb.blue, 0xAA5500u);
    } else {
        EXPECT_EQ(zftest::colour_index(bg), 3);
    }
    keys("Escape");
    keys("Escape");
    EXPECT_NE(wait_for("[done]").find("[exit 0]"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Palettes, TmuxPalette,
    ::testing::Values(PaletteCase{"ColortermTruecolor", "COLORTERM=truecolor", true},
                      PaletteCase{"Colorterm24bit", "COLORTERM=24bit", true},
                      PaletteCase{"AskedFor", "ZENFOLD_PALETTE=pc", true},
                      PaletteCase{"TerminalsOwnAskedFor",
                                  "COLORTERM=truecolor ZENFOLD_PALETTE=terminal", false},
                      PaletteCase{"NotOffered", "", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Tmux, AnUnknownPaletteIsRefusedBeforeTheScreen) {
    start("ZENFOLD_PALETTE=sepia");
    const std::string s = wait_for("[done]");
    EXPECT_NE(s.find("zenfold: ZENFOLD_PALETTE is 'sepia': use pc or terminal\n[exit 1]"),
              std::string::npos)
        << s;
}

// With no locale at all the terminal is asked, and tmux takes UTF-8.
TEST_F(Tmux, WithoutALocaleAUtf8TerminalStillGetsThePcCharacters) {
    start("", no_locale);
    const std::string s = wait_drawn();
    EXPECT_NE(s.find("1Fh " + boxes), std::string::npos) << s;
    EXPECT_NE(s.find("☺ ☻ ♥ ♦"), std::string::npos) << s;
    keys("Escape");
    keys("Escape");
    EXPECT_NE(wait_for("[done]").find("[exit 0]"), std::string::npos);
}

TEST_F(Tmux, Utf8OffGivesTheFallBackCharacters) {
    start("ZENFOLD_UTF8=0", no_locale);
    const std::string s = wait_drawn();
    EXPECT_EQ(s.find(boxes), std::string::npos) << s;
    EXPECT_EQ(s.find("☺"), std::string::npos) << s;
    EXPECT_EQ(s.find("═"), std::string::npos) << s;
    EXPECT_NE(s.find("Zenfold machine self-test"), std::string::npos) << s;
}

TEST_F(Tmux, PrinterOutputGoesToTheFileAndTheExitSaysWhere) {
    const std::string file = session.file(".prn");
    start("ZENFOLD_PRINTER=" + file);
    wait_drawn();
    keys("p");
    wait_for("Last key: 112");
    keys("q");
    const std::string s = wait_for("[done]");
    EXPECT_NE(s.find("was appended to " + file), std::string::npos) << s;
    EXPECT_EQ(test_support::shell("cat " + file), "Zenfold self-test printer line\r\n");
}

TEST_F(Tmux, PrinterThatCannotBeOpenedAsksAbortRetryIgnore) {
    start("ZENFOLD_PRINTER=/nonexistent-zf/prn.txt");
    wait_drawn();
    keys("p");
    std::string s = wait_for("Abort, Retry, Ignore?");
    EXPECT_NE(s.find("Not ready error writing device PRN"), std::string::npos) << s;
    keys("i");
    s = wait_for("Abort, Retry, Ignore?", false);
    EXPECT_NE(s.find("p prints a line"), std::string::npos) << "the screen is back\n" << s;
    keys("q");
    s = wait_for("[done]");
    std::erase(s, '\n');  // the note is wider than the pane
    EXPECT_NE(s.find("zenfold: nothing was printed to /nonexistent-zf/prn.txt; 32 bytes could not "
                     "be printed and were discarded"),
              std::string::npos)
        << s;
}

// Printer destinations that fail under a running program: a full disk
// asks at every line, as DOS does; a file whose directory is removed is
// not written on where nobody can read it, and a retry prints once the
// directory is back.
TEST_F(Tmux, PrinterDestinationsThatFailWhileTheProgramRuns) {
    start("ZENFOLD_PRINTER=/dev/full");
    wait_drawn();
    keys("p");
    std::string s = wait_for("Abort, Retry, Ignore?");
    EXPECT_NE(s.find("Write fault error writing device PRN"), std::string::npos) << s;
    EXPECT_NE(s.find("/dev/full: No space left on device"), std::string::npos) << s;
    keys("i");
    wait_for("Abort, Retry, Ignore?", false);
    keys("p");
    wait_for("Abort, Retry, Ignore?");
    keys("i");
    wait_for("Abort, Retry, Ignore?", false);
    keys("q");
    wait_for("[done]");
}

TEST_F(Tmux, PrinterFileWhoseDirectoryIsRemoved) {
    const std::string dir = session.file(".dir");
    ASSERT_EQ(test_support::shell("mkdir " + dir + " && echo made"), "made\n");
    start("ZENFOLD_PRINTER=" + dir + "/prn.txt");
    wait_drawn();
    keys("p");
    wait_for("Last key: 112");
    test_support::shell("rm -r " + dir);
    keys("p");
    std::string s = wait_for("Abort, Retry, Ignore?");
    EXPECT_NE(s.find("Write fault error writing device PRN"), std::string::npos) << s;
    EXPECT_NE(s.find("the file has been removed"), std::string::npos) << s;
    test_support::shell("mkdir " + dir);
    keys("r");
    wait_for("Abort, Retry, Ignore?", false);
    keys("q");
    wait_for("[done]");
    EXPECT_EQ(test_support::shell("cat " + dir + "/prn.txt"), "Zenfold self-test printer line\r\n");
    test_support::shell("rm -r " + dir);
}

}  // namespace
