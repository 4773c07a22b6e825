// Old programs, written as their users wrote them and compiled unchanged,
// on the terminal host in tmux: the whole screen after each step, keys and
// the mouse (as the terminal's reports), and how each ends.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/run_program.h"
#include "common/tmux_session.h"
#include "dos/program_steps.h"

namespace fs = std::filesystem;

namespace {

using dos_programs::Step;

class DosPrograms : public ::testing::Test {
protected:
    void SetUp() override {
        ZF_SKIP_WITHOUT_TMUX();
        dir = session.file(".d");
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Runs `name` with `args` in `dir` (drive C:), then says how it ended.
    void start(const std::string& name, const std::string& args = "") {
        const std::string program = test_support::bin_path(name);
        ASSERT_EQ(access(program.c_str(), X_OK), 0) << "no " << program;
        ASSERT_EQ(session.start("cd " + dir + " && LC_ALL=C.UTF-8 " + program + " " + args +
                                "\necho \"[exit $?]\"\nsleep 600\n"),
                  "");
    }

    std::string row(const std::string& screen, int r) { return dos_programs::row_of(screen, r); }
    void run(const std::vector<Step>& steps) { dos_programs::run_steps(session, steps); }
    void whole_screen(const std::string& name) { dos_programs::whole_screen(session, name); }

    // A press and, a moment later, the release at a cell (1-based), as the
    // terminal reports them when a user clicks.
    void click(int col, int row) {
        char report[32];
        std::snprintf(report, sizeof report, "\\033[<0;%d;%dM", col, row);
        session.keys("-l \"$(printf '" + std::string(report) + "')\"");
        usleep(150000);
        std::snprintf(report, sizeof report, "\\033[<0;%d;%dm", col, row);
        session.keys("-l \"$(printf '" + std::string(report) + "')\"");
        usleep(100000);
    }

    test_support::TmuxSession session{"/tmp/zf-oldprog-test"};
    std::string dir;
};

// The menu pokes its cells, the status line up to the last cell of the
// screen (which does not scroll it); the keys typed while it beeps before
// its question are drained through the data area's head and tail; the
// choice is the exit status.
TEST_F(DosPrograms, LauncherMenu) {
    start("dos_launch");
    const std::string status = " ↑↓ Move   ◄┘ Start   Esc Leave";
    run({
        {"",
         {{0, "HARD DISK MENU"},
          {6, "╔═════════ Choose one ═════════╗"},
          {8, "║   Word Processor             ║"},
          {13, "║   Exit to DOS                ║"},
          {15, "╚══════════════════════════════╝"},
          {24, status},
          {24, "1 of 6"}},
         {},
         "launch-menu"},
        {"Down Down", {{24, "3 of 6"}, {0, "HARD DISK MENU"}}},
        {"Up", {{24, "2 of 6"}}},
        {"End", {{24, "6 of 6"}}},
        {"Home", {{24, "1 of 6"}}},
        {"Down Down Enter y",
         {{20, "Start Communications (TERM.EXE)?  Y/N"}, {24, "3 of 6"}},
         {},
         "launch-question"},
        {"n", {{20, "░░░░░░░░░░"}}, {"Start Communications"}},
        {"Down Enter", {{20, "Start Disk Utilities (DU.EXE)?  Y/N"}}},
        {"Y", {{0, "Starting DU.EXE ..."}, {1, "[exit 4]"}}},
    });
    const std::string s = session.screen();
    EXPECT_EQ(s.find("░"), std::string::npos) << s;
    const std::string last = row(s, 24);
    EXPECT_EQ(last.find_first_not_of(' '), std::string::npos) << "its own screen is cleared";
}

TEST_F(DosPrograms, LauncherLeavesWithEsc) {
    start("dos_launch");
    run({{"", {{24, "1 of 6"}}}, {"Escape", {{0, "[exit 0]"}}}});
}

// Offsets, hex and characters through (char far *)0xB8000000, paged with
// bioskey's scan codes; the file opened binary and sized by filelength.
TEST_F(DosPrograms, HexViewer) {
    if (ZF_SANITIZED) GTEST_SKIP() << "the sanitizer's shadow memory holds 0xB8000000";
    std::string data;
    for (int i = 0; i < 3 * 256; ++i) data += static_cast<char>(i & 0xFF);
    data += "The end of the file.\r\n";
    std::ofstream(dir + "/SAMPLE.BIN", std::ios::binary) << data;
    start("dos_hexview", "sample.bin");
    const std::string head = " Offset 0           of 790              Screen 1";
    run({
        {"",
         {{0, " HEXVIEW  SAMPLE.BIN"},
          {1, "00000000  00 01 02 03 04 05 06 07  08 09 0A 0B 0C 0D 0E 0F    ................"},
          {5, "00000040  40 41 42 43 44 45 46 47  48 49 4A 4B 4C 4D 4E 4F    @ABCDEFGHIJKLMNO"},
          {10, "00000090  90 91 92 93 94 95 96 97  98 99 9A 9B 9C 9D 9E 9F    ÉæÆôöòûùÿÖÜ¢£¥₧ƒ"},
          {22, "00000150  50 51 52 53 54 55 56 57  58 59 5A 5B 5C 5D 5E 5F    PQRSTUVWXYZ[\\]^_"},
          {24, head},
          {24, "PgUp PgDn Home End Esc"}},
         {},
         "hexview-first"},
    });
    EXPECT_EQ(session.tmux("display -p -t t '#{cursor_flag}'"), "0\n") << "hidden by the CRTC";
    run({
        {"PgDn",
         {{1, "00000160  60 61 62"}, {24, " Offset 352         of 790              Screen 2"}}},
        {"End",
         {{21, "00000300  54 68 65 20 65 6E 64 20  6F 66 20 74 68 65 20 66    The end of the f"},
          {22, "00000310  69 6C 65 2E 0D 0A                                   ile..."},
          {24, " Offset 448 "}},
         {},
         "hexview-end"},
        {"Up", {{1, "000001B0"}, {24, " Offset 432 "}}},
        {"PgUp", {{1, "00000050"}, {24, " Offset 80 "}}},
        {"Home", {{1, "00000000"}, {24, head}}},
        {"x Escape", {{0, "HEXVIEW 1.2  public domain"}, {1, "[exit 0]"}}, {"SAMPLE"}},
    });
    EXPECT_EQ(session.tmux("display -p -t t '#{cursor_flag}'"), "1\n");
}

// Each says in one line why it cannot start, and ends non-zero.
TEST_F(DosPrograms, TellWhyTheyCannotStart) {
    start("dos_hexview", "nothere.bin; echo \"[exit $?]\"; " +
                             test_support::bin_path("dos_hexview") + "; echo \"[exit $?]\"; " +
                             test_support::bin_path("dos_pickfile") + " '*.xyz'");
    run({{"",
          {{0, "HEXVIEW: cannot open nothere.bin"},
           {1, "[exit 2]"},
           {2, "usage: HEXVIEW file"},
           {3, "[exit 1]"},
           {4, "PICKFILE: no files match *.xyz"},
           {5, "[exit 1]"}}}});
}

// Pad and bases by the mouse through _AX and geninterrupt(0x33), the
// value at gotoxy positions by printf and cprintf; keys too.
TEST_F(DosPrograms, ConverterByMouse) {
    start("dos_convert");
    run({{"",
          {{0, "NUMBER BASE CONVERTER"},
           {11, "Click the left button to begin"},
           {24, " Digits and A-F type, Backspace takes one back, Esc leaves"}}}});
    click(30, 12);  // anywhere: a loop that polls only the driver
    run({{"",
          {{3, "        DEC    0"},
           {17, "        0     BS    CL   QUIT"},
           {22, "Mouse: 3 buttons"}},
          {"Click the left"}}});
    click(9, 12);  // 7
    run({{"", {{3, "DEC    7"}, {6, "BIN    111"}}}});
    click(9, 5);    // HEX
    click(28, 12);  // F
    run({{"",
          {{3, "DEC    127"},
           {4, "HEX    7f"},
           {5, "OCT    177"},
           {6, "BIN    1111111"},
           {8, "127 bytes is 0.1 K"}},
          {},
          "convert-127"}});
    run({{"2 5 BSpace a", {{3, "DEC    32554"}, {4, "HEX    7f2a"}, {8, "31.7 K"}}}});
    click(15, 18);  // BS
    run({{"", {{4, "HEX    7f2"}}}});
    click(27, 18);  // QUIT
    run({{"", {{0, "2034 decimal = 7F2 hex"}, {1, "[exit 0]"}}}});
}

// The list in a window the BIOS scrolls, find_t's dates and sizes, the
// choice printed after the screen is put back.
TEST_F(DosPrograms, FilePicker) {
    for (int i = 1; i <= 20; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "/FILE%02d.TXT", i);
        std::ofstream(dir + name) << std::string(static_cast<std::size_t>(i), 'x');
    }
    fs::create_directory(dir + "/SUB");
    std::ofstream(dir + "/readme.doc") << "hi\n";
    ASSERT_EQ(std::system(("touch -d '1991-03-05 14:07' " + dir + "/*").c_str()), 0);
    start("dos_pickfile");
    std::string downs;
    for (int i = 0; i < 18; ++i) downs += " Down";
    run({
        {"",
         {{1, "          Directory of C:\\ *.*"},
          {4, "           [SUB]"},
          {5, "           FILE01.TXT           1  03-05-1991 14:07"},
          {19, "           FILE15.TXT          15  03-05-1991 14:07"},
          {21, "          22 files, drive C:"}},
         {},
         "pickfile-list"},
        {downs,
         {{4, "           FILE03.TXT           3"},
          {19, "           FILE18.TXT          18  03-05-1991 14:07"}},
         {"[SUB]"}},
        {"Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up",
         {{4, "           FILE01.TXT"}, {19, "           FILE16.TXT"}}},
        {"Enter", {{0, "FILE01.TXT"}, {1, "[exit 0]"}}, {"Directory of"}},
    });
}

TEST_F(DosPrograms, FilePickerPatternAndEsc) {
    std::ofstream(dir + "/A.TXT") << "a";
    std::ofstream(dir + "/B.DAT") << "b";
    start("dos_pickfile", "'*.DAT'");
    run({{"", {{1, "Directory of C:\\ *.DAT"}, {4, "B.DAT"}, {21, "1 file, drive C:"}}, {"A.TXT"}},
         {"Escape", {{0, "[exit 2]"}}, {"B.DAT"}}});
}

// The library's windows, field input and pick lists beside the old
// console's status line, getch and delay, with the shared names settled by
// ZF_DOS_NAMES; the records written and read back with <io.h>.
TEST_F(DosPrograms, PhoneListWithTheLibrary) {
    start("dos_phones");
    const std::string keys = " A Add  D Delete  Enter Dial  Esc Leave";
    run({
        {"",
         {{2, "          ╒═════════════════════ Telephone list ═════════════════════╕"},
          {3, "│ (no numbers yet: A adds one)"},
          {24, keys}}},
        {"a", {{8, "┌────────────────── New number ──────────────────┐"}, {9, "│ Name:"}}},
        {"'Ada Byron' Enter 555-0123 Enter",
         {{3, "│ Ada Byron                555-0123                        │"}},
         {"New number"}},
        {"a Bob Enter 12 Enter", {{4, "│ Bob                      12 "}}},
        {"d", {{5, "┌ Delete ─┐"}, {6, "│Ada Byron│"}, {7, "│Bob      │"}}, {}, "phones-delete"},
        {"Enter", {{3, "│ Bob                      12 "}}, {"Ada Byron"}},
        {"Enter", {{6, "│Bob│"}}},
        {"Enter", {{24, " Connected.  Any key goes back"}}, {"Dial"}},
        {"x", {{24, keys}}},
        {"Escape", {{0, "1 numbers in PHONES.DAT"}, {1, "[exit 0]"}}},
    });
    std::ifstream in(dir + "/PHONES.DAT", std::ios::binary);
    const std::string saved((std::istreambuf_iterator<char>(in)), {});
    ASSERT_EQ(saved.size(), 40u);
    EXPECT_EQ(std::string(saved.c_str()), "Bob");
    EXPECT_EQ(std::string(saved.c_str() + 24), "12");
}

}  // namespace
