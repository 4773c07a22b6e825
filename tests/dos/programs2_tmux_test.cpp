// Old programs of the screen, the speaker and the printer, written as
// their users wrote them and compiled unchanged, on the terminal host in
// tmux: the screen after each step, what the speaker played, what was
// printed, and how each ends.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "audio/measure.h"
#include "common/run_program.h"
#include "common/tmux_session.h"
#include "dos/program_steps.h"

namespace fs = std::filesystem;

namespace {

using dos_programs::row_of;
using dos_programs::Step;

std::string file_text(const std::string& path) {
    return dos_programs::file_bytes(path);
}

class DosPrograms2 : public ::testing::Test {
protected:
    void SetUp() override {
        ZF_SKIP_WITHOUT_TMUX();
        dir = session.file(".d");
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Runs `name` with `args` in `dir` (drive C:) under `env`, then says
    // how it ended.
    void start(const std::string& name, const std::string& args = "", const std::string& env = "") {
        const std::string program = test_support::bin_path(name);
        ASSERT_EQ(access(program.c_str(), X_OK), 0) << "no " << program;
        ASSERT_EQ(session.start("cd " + dir + " && " + env + " LC_ALL=C.UTF-8 " + program + " " +
                                args + "\necho \"[exit $?]\"\nsleep 600\n"),
                  "");
    }

    void run(const std::vector<Step>& steps) { dos_programs::run_steps(session, steps); }

    std::string cursor_flag() { return session.tmux("display -p -t t '#{cursor_flag}'"); }

    test_support::TmuxSession session{"/tmp/zf-oldprog2-test"};
    std::string dir;
};

std::string shade(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "░";
    return s;
}

// A row of the notes list at columns 3 and 43 (1-based), 36 wide.
std::string both(const std::string& left, const std::string& right) {
    return shade(2) + left + std::string(36 - left.size(), ' ') + shade(4) + right +
           std::string(36 - right.size(), ' ') + shade(2);
}

// The mode from INT 10h 0Fh and the data area, the backdrop through a far
// pointer into B800h; pop-ups over what gettext kept and put back by
// puttext; a note begun by the letter ungetch pushed back, read by cgets,
// cscanf and getche in a window; the list moved by movetext, its lines
// inserted and deleted; the cursor hidden, and back at exit.
TEST_F(DosPrograms2, PopUpNotes) {
    start("dos_popnote");
    const std::string list = shade(2) + std::string(36, ' ') + shade(42);
    run({
        {"",
         {{0, " POPNOTE   mode 3   colour " + shade(53)},
          {1, shade(80)},
          {2, list},
          {21, list},
          {22, shade(80)},
          {24, " 0 notes   F1 Help"}}},
    });
    EXPECT_EQ(cursor_flag(), "0\n");
    run({
        {"F1",
         {{6, shade(2) + std::string(17, ' ') + "╔" + std::string() + "═"},
          {7, "║          POPNOTE  help                 ║"},
          {9, "║ F1 this   F2 new note   Del drop       ║"},
          {12, "║       press any key                    ║"},
          {15, "╚════════════════════════════════════════╝" + shade(19)}}},
    });
    // The title bright, the text dim, the last line blinking.
    const std::string coloured = session.screen("-e");
    EXPECT_NE(row_of(coloured, 7).find("\033[93m\033[41m║          POPNOTE"), std::string::npos)
        << coloured;
    EXPECT_NE(row_of(coloured, 9).find("\033[33m F1 this"), std::string::npos) << coloured;
    EXPECT_NE(row_of(coloured, 12).find("\033[5m\033[97m       press any key"), std::string::npos)
        << coloured;
    run({
        {"x", {{7, list}, {15, list}, {22, shade(80)}}, {"POPNOTE  help"}},
        {"B u y Space m i l k", {{10, "║Note: Buy milk"}}},
        {"Enter", {{11, "║Priority 1-9: "}}},
        {"7 Enter", {{11, "║Priority 1-9: 7"}, {12, "║Keep it (Y/N)? "}}},
        {"y",
         {{2, shade(2) + "7 Buy milk" + std::string(26, ' ') + shade(42)}, {24, " 1 note "}},
         {"Note:"}},
        {"F2", {{10, "║Note: "}}},
        {"C a l l Space B o b Enter", {{11, "║Priority 1-9: "}}},
        {"3 Enter", {{12, "Keep it"}}},
        {"Y", {{2, "3 Call Bob"}, {3, "7 Buy milk"}, {24, " 2 notes "}}},
        {"q Enter", {{11, "║Priority 1-9: "}}},
        {"1 Enter", {{12, "Keep it"}}},
        {"n", {{24, " 2 notes "}, {2, "3 Call Bob"}}, {"Note:", "1 q"}},
        // A copy, over the backdrop on the right; the one on the left stays.
        {"F3", {{2, both("3 Call Bob", "3 Call Bob")}, {3, both("7 Buy milk", "7 Buy milk")}}},
        {"DC",
         {{2, both("3 Call Bob", "7 Buy milk")}, {3, both("7 Buy milk", "")}, {24, " 1 note "}}},
        // The screen it started over back, the cursor where it was.
        {"Escape", {{0, "[exit 1]"}}, {"POPNOTE", "░"}},
    });
    EXPECT_EQ(cursor_flag(), "1\n");
}

// On a monochrome display (mode 7) the same program finds B000h and writes
// its backdrop there; a note of high priority shows bright.
TEST_F(DosPrograms2, PopUpNotesOnMonochrome) {
    start("dos_popnote", "", "NO_COLOR=1");
    run({
        {"",
         {{0, " POPNOTE   mode 7   monochrome " + shade(49)},
          {2, shade(2) + std::string(36, ' ')}}},
        {"a b c Enter", {{11, "║Priority 1-9: "}}},
        {"9 Enter", {{12, "Keep it"}}},
        {"y", {{2, shade(2) + "9 abc"}, {24, " 1 note "}}},
    });
    EXPECT_NE(row_of(session.screen("-e"), 2).find("\033[1m9 abc"), std::string::npos);
    run({{"M-x", {{0, "[exit 1]"}}, {"░"}}});  // Alt-X, an extended key
}

// The clock by gettime in a kbhit loop, the date, the Insert state and the
// lock keys by bioskey(2) on the bottom line; the alarm's tune by sound, delay and
// nosound, and a beep straight through the timer's ports, heard in the
// speaker's capture.
TEST_F(DosPrograms2, AlarmClock) {
    const std::string wav = dir + "/chime.wav";
    start("dos_chime", "", "ZENFOLD_AUDIO=" + wav);
    run({{"",
          {{6, "CHIME"},
           {12, "no alarm set"},
           {19, "1-9 alarm in seconds   M tune   B beep   Esc leave"}}}});
    const std::regex clock(" (\\d\\d):(\\d\\d):(\\d\\d)");
    const std::regex date("^ \\d\\d-\\d\\d-\\d{4} *$");  // no lock key lit
    std::string screen = session.screen();
    std::smatch first;
    const std::string time_row = row_of(screen, 9);
    ASSERT_TRUE(std::regex_search(time_row, first, clock)) << screen;
    EXPECT_TRUE(std::regex_search(row_of(screen, 24), date)) << screen;
    session.wait_for(first.str(), false);  // the clock moves on
    run({
        {"IC", {{24, "  INS"}}},
        {"IC", {}, {"INS"}},
        {"2", {{12, "alarm at "}}},
        {"", {{14, "WAKE UP"}, {12, "no alarm set"}}},
        {"m b Escape", {{0, "CHIME: the alarm rang 1 time"}, {1, "[exit 0]"}}},
    });
    const auto f = audio_test::read_sound(wav);
    ASSERT_TRUE(f.ok) << wav;
    const auto spans = audio_test::sounding(f.samples);
    // The tune twice (the alarm, then M), then the beep.
    struct Note {
        int hz, ms;
    };
    const std::vector<Note> want = {{262, 150}, {330, 150}, {392, 150}, {523, 300}, {262, 150},
                                    {330, 150}, {392, 150}, {523, 300}, {880, 200}};
    ASSERT_EQ(spans.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        const double hz = 1193180.0 / (1193180 / want[i].hz);  // the divisor loaded
        EXPECT_NEAR(audio_test::pitch(f.samples, spans[i].from, spans[i].to), hz, hz * 0.005)
            << "note " << i;
        EXPECT_GT(spans[i].ms(), want[i].ms - 10) << "note " << i;
        EXPECT_LT(spans[i].ms(), want[i].ms + 65) << "note " << i;
    }
}

// The printer's status by biosprint, the heading by fprintf(stdprn) and
// the lines a byte at a time by biosprint, each page ended by a form feed;
// the bar by putch at gotoxy positions, the percentage by printf.
TEST_F(DosPrograms2, PrintUtility) {
    {
        std::ofstream report(dir + "/report.txt");
        for (int i = 1; i <= 130; ++i) report << "line " << i << "\tof the report\n";
    }
    const std::string printed = dir + "/prn.txt";
    start("dos_prtfile", "report.txt /N", "ZENFOLD_PRINTER=" + printed);
    std::string bar;
    for (int i = 0; i < 50; ++i) bar += "█";
    run({
        {"",
         {{4, std::string(24, ' ') + "Printing REPORT.TXT"},
          {9, std::string(14, ' ') + bar + "  100%"},
          {12, std::string(14, ' ') + "130 lines, 3 pages.  Press a key"}}},
        {"x", {{-1, "[exit 0]"}, {0, "zenfold: printer output (4234 bytes)"}}, {"Printing"}},
    });
    std::string want;
    for (int i = 1; i <= 130; ++i) {
        if (i % 60 == 1) {
            if (i > 1) want += '\f';
            char head[80];
            std::snprintf(head, sizeof head, "%-60s Page %d\r\n\r\n", "REPORT.TXT", i / 60 + 1);
            want += head;
        }
        char line[80];
        std::snprintf(line, sizeof line, "%4d  line %d", i, i);
        want += line;
        want += std::string(8 - (std::strlen(line) - 6) % 8, ' ') + "of the report\r\n";
    }
    want += '\f';
    EXPECT_EQ(file_text(printed), want);
}

TEST_F(DosPrograms2, PrintUtilityTellsWhyItCannotStart) {
    start("dos_prtfile",
          "nothere.txt; echo \"[exit $?]\"; " + test_support::bin_path("dos_prtfile"));
    run({{"",
          {{0, "PRTFILE: cannot open nothere.txt"},
           {1, "[exit 2]"},
           {2, "usage:  PRTFILE file [/N]"},
           {3, "        /N      number the lines"},
           {4, "[exit 1]"}}}});
}

}  // namespace
