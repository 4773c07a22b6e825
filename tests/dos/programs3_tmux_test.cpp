// Old programs of files, standard input and output, directories and the
// clock, written as their users wrote them and compiled unchanged, on the
// terminal host in tmux: the screen after each step, the files they wrote
// byte for byte, how each ends and the line it leaves on standard error;
// run from and to files as well, where they are plain C programs.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "common/run_program.h"
#include "common/tmux_session.h"
#include "dos/program_steps.h"
#include "zenfold/pc/headless.h"

extern "C" int grades_main(void);

namespace fs = std::filesystem;

namespace {

using dos_programs::row_of;
using dos_programs::Step;

std::string bytes_of(const fs::path& p) {
    return dos_programs::file_bytes(p.string());
}

class DosPrograms3 : public ::testing::Test {
protected:
    void SetUp() override {
        ZF_SKIP_WITHOUT_TMUX();
        dir = session.file(".d");
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Runs the shell lines `script` in `dir` (drive C:), where $P is the
    // programs' directory; the session stays after it.
    void start(const std::string& script) {
        const std::string bin = test_support::bin_path("");
        ASSERT_EQ(session.start("cd " + dir + " && export LC_ALL=C.UTF-8 P=" + bin + "\n" + script +
                                "\nsleep 600\n"),
                  "");
    }

    std::string row(const std::string& screen, int r) { return row_of(screen, r); }
    void run(const std::vector<Step>& steps) { dos_programs::run_steps(session, steps); }
    void whole_screen(const std::string& name) { dos_programs::whole_screen(session, name); }

    test_support::TmuxSession session{"/tmp/zf-oldprog3-test"};
    std::string dir;
};

const std::string kGradesReport = "Class 3B: 2 pupils, average 67.5, best Ada";

// Prompts by printf, a line by gets with its editing, scanf's number with
// the rest of its line thrown away by fflush(stdin), a getchar loop for
// the answer; the second round goes on below the first.
TEST_F(DosPrograms3, GradesTyped) {
    start("$P/dos_grades; echo \"[exit $?]\"");
    run({
        {"", {{0, "GRADES 2.0"}, {1, "Class: "}}},
        {"3 b Enter", {{1, "Class: 3b"}, {2, "How many pupils (1-20): "}}},
        {"2 5 Enter", {{3, "  Out of range, try again."}, {4, "How many pupils (1-20): "}}},
        {"'2 xx' Enter", {{5, "Name of pupil 1: "}}},
        {"A d x BSpace a Enter", {{5, "Name of pupil 1: Ada"}, {6, "Mark (0-100): "}}},
        {"9 0 Enter", {{7, "Name of pupil 2: "}}},
        {"Enter 4 5 Enter",
         {{10, "Pupil            Mark"},
          {12, "Ada                90  ******************"},
          {13, "Pupil 2            45  *********"},
          {15, kGradesReport},
          {17, "Another try (Y/N)? "}},
         {},
         "grades-report"},
        {"'  yes' Enter 1 Enter Bob Enter 7 Enter",
         {{14, "How many pupils (1-20): 1"},
          {20, "Bob                 7  *"},
          {24, "Another try (Y/N)?"}}},  // scrolled up as the PC's console does
        {"n Enter", {{21, "Another try (Y/N)? n"}, {22, "Goodbye."}, {23, "[exit 0]"}}},
    });
}

// Each way it gives up: one line on standard error, and its status; F6
// types the ^Z that ends the input, as under DOS.
TEST_F(DosPrograms3, GradesGivesUp) {
    start("$P/dos_grades; echo \"[exit $?]\"; $P/dos_grades; echo \"[exit $?]\"");
    run({
        {"", {{1, "Class: "}}},
        {"F6", {{1, "Class: ^Z"}}},
        {"Enter", {{0, "GRADES 2.0"}, {1, "Class: "}}, {"^Z"}},  // the next, on its own screen
        {"A Enter 9 9 Enter 0 Enter 2 1 Enter",
         {{0, "GRADES 2.0"},
          {1, "Class: ^Z"},
          {2, "GRADES: no class given"},
          {3, "[exit 2]"},
          {12, "GRADES: three wrong answers"},
          {13, "[exit 1]"}},
         {},
         "grades-gives-up"},
    });
}

// From and to files it is a plain C program: the same bytes as the same
// source built on the C library alone (where fflush(stdin) leaves the rest
// of the line), on standard output and on standard error, with nothing on
// the screen.
TEST_F(DosPrograms3, GradesRedirected) {
    std::ofstream(dir + "/class.in") << "3b\n2\n90\n45\nn\n";
    std::ofstream(dir + "/bad.in") << "3b\n0\n99\n-1\n";
    std::string script;
    for (const char* in : {"class.in", "bad.in", "/dev/null"})
        for (const char* build : {"", "_plain"})
            script += "$P/dos_grades" + std::string(build) + " < " + in + " > out" + build +
                      " 2> err" + build + "; echo \"[exit $?]\" >> out" + build + "; cat out" +
                      build + " err" + build + " >> all" + build + "\n";
    start(script + "clear; echo done");
    run({{"", {{0, "done"}}}});
    const std::string all = bytes_of(dir + "/all");
    EXPECT_EQ(all, bytes_of(dir + "/all_plain"));
    EXPECT_EQ(all,
              "GRADES 2.0\nClass: How many pupils (1-20): Name of pupil 1: Mark (0-100): "
              "Name of pupil 2: Mark (0-100): \nPupil            Mark\n"
              "-----            ----\nPupil 1            90  ******************\n"
              "Pupil 2            45  *********\n\n"
              "Class 3B: 2 pupils, average 67.5, best Pupil 1\n\n"
              "Another try (Y/N)? Goodbye.\n[exit 0]\n"
              "GRADES 2.0\nClass: How many pupils (1-20):   Out of range, try again.\n"
              "How many pupils (1-20):   Out of range, try again.\n"
              "How many pupils (1-20):   Out of range, try again.\n[exit 1]\n"
              "GRADES: three wrong answers\n"
              "GRADES 2.0\nClass: [exit 2]\nGRADES: no class given\n");
}

// Files under DOS names (C:\NOTES\NOTES.TXT, made with mkdir when access
// says it is not there), appended, read by fgets and fgetc, rewritten
// through tmpnam, remove and rename, sized with fseek and ftell, a long
// by fwrite and fread, and a CR LF copy written byte by byte.
TEST_F(DosPrograms3, NotebookFiles) {
    start(
        "N=$P/dos_notebook\n"
        "$N add Buy milk; echo \"[exit $?]\"; $N ADD 'Call Bob at 5'; $N add Pay the rent\n"
        "$N list; $N find BOB; $N del 1; $N info; $N export 'c:\\notes\\out.crlf'\n"
        "$N del 9; echo \"[exit $?]\"; $N; echo \"[exit $?]\"; $N what; echo \"[exit $?]\"");
    run({{"",
          {{0, "Note 1 added."},
           {1, "[exit 0]"},
           {3, "Note 3 added."},
           {4, "  1  Buy milk"},
           {5, "  2  Call Bob at 5"},
           {6, "  3  Pay the rent"},
           {7, "3 of 3 notes"},
           {8, "  2  Call Bob at 5"},
           {9, "1 of 3 notes"},
           {10, "Note 1 deleted, 2 left."},
           {11, "C:\\NOTES\\NOTES.TXT: 27 bytes in 1 blocks, 2 notes (count file agrees)"},
           {12, "Last character 't'"},
           {13, "2 lines to c:\\notes\\out.crlf"},
           {14, "NOTEBOOK: no such note: 9"},
           {15, "[exit 1]"},
           {16, "usage: NOTEBOOK ADD|LIST|DEL|FIND|INFO|EXPORT ..."},
           {17, "[exit 1]"},
           {18, "NOTEBOOK: unknown command what"},
           {19, "[exit 1]"}},
          {},
          "notebook"}});
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir + "/NOTES"))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"NOTES.CNT", "NOTES.TXT", "OUT.CRLF"}))
        << "the temporary file renamed, nothing left over";
    EXPECT_EQ(bytes_of(dir + "/NOTES/NOTES.TXT"), "Call Bob at 5\nPay the rent\n");
    EXPECT_EQ(bytes_of(dir + "/NOTES/OUT.CRLF"), "Call Bob at 5\r\nPay the rent\r\n");
    const std::string count = bytes_of(dir + "/NOTES/NOTES.CNT");
    ASSERT_EQ(count.size(), sizeof(long));
    EXPECT_EQ(count[0], 2);
}

// A tree walked with findfirst, chdir and getcwd, the packed dates taken
// apart, the start split by fnsplit, the log's name made by fnmerge and
// its line by ctime; then a wait on the tick count, cut short by a key.
TEST_F(DosPrograms3, DirectoryTree) {
    fs::create_directories(dir + "/Work/Old");
    std::ofstream(dir + "/Work/report.txt") << "0123456789";
    std::ofstream(dir + "/Work/Old/a.bak") << "abcde";
    std::ofstream(dir + "/Work/Old/B.BAK") << "xy";
    ASSERT_EQ(std::system(
                  ("touch -d '1989-11-20 09:05' " + dir + "/Work/report.txt " + dir + "/Work/Old/*")
                      .c_str()),
              0);
    start(
        "$P/dos_dirsum 'c:\\work\\'; echo \"[exit $?]\"\n"
        "$P/dos_dirsum nothere; echo \"[exit $?]\"; $P/dos_dirsum A:; echo \"[exit $?]\"\n"
        "$P/dos_dirsum work/old > tree.out; echo \"[exit $?]\"");
    run({
        {"",
         {{0, "DIRSUM   drive C:   "},
          {2, "C:\\WORK"},
          {3, "  REPORT.TXT         10  11-20-1989  9:05"},
          {4, "  1 files, 10 bytes"},
          {5, "C:\\WORK\\OLD"},
          {6, "    A.BAK               5  11-20-1989  9:05"},
          {7, "    B.BAK               2  11-20-1989  9:05"},
          {8, "    2 files, 7 bytes"},
          {10, "3 files, 1 directories, 17 bytes; some free"},
          {11, "Any key, or wait ..."}}},
        {"x", {{12, "Key after less"}, {13, "[exit 1]"}}},
        {"",
         {{14, "DIRSUM: no directory nothere"},
          {15, "[exit 2]"},
          {16, "DIRSUM: drive A: not ready"},
          {17, "[exit 3]"}}},
    });
    session.wait_for("[exit 0]");  // the last, its output in a file
    const std::string tree = bytes_of(dir + "/tree.out");
    EXPECT_NE(tree.find("\nC:\\WORK\\OLD\n  A.BAK               5  11-20-1989  9:05\n"),
              std::string::npos)
        << tree;
    EXPECT_NE(tree.find("\r\nTime after 5 seconds\n"), std::string::npos) << "no key waited";
    const std::string log = bytes_of(dir + "/DIRSUM.LOG");
    const std::regex line(
        "[A-Z][a-z]{2} [A-Z][a-z]{2} [ 123][0-9] [0-9]{2}:[0-9]{2}:[0-9]{2} "
        "[0-9]{4}  3 files 17 bytes\n[A-Z].{23}  2 files 7 bytes\n");
    EXPECT_TRUE(std::regex_match(log, line)) << log;
}

// Typed in tmux under ZENFOLD_RECORD, replayed on the headless host: the
// same lines at the same places, to the last screen.
TEST(DosPrograms3Replay, GradesReplaysAsRecorded) {
    ZF_SKIP_WITHOUT_TMUX();
    test_support::TmuxSession session{"/tmp/zf-oldprog3-record"};
    const std::string rec = session.file(".zfrec");
    const std::string program = test_support::bin_path("dos_grades");
    ASSERT_EQ(session.start("env LC_ALL=C.UTF-8 ZENFOLD_RECORD=" + rec + " " + program +
                            "\necho \"[exit $?]\"\nsleep 600\n"),
              "");
    session.wait_for("Class:");
    session.keys("3 b Enter 2 Enter A d a Enter 9 0 Enter Enter 4 5 Enter");
    session.wait_for("Another try (Y/N)?");
    session.keys("n Enter");
    const std::string shown = session.wait_for("[exit 0]");

    pc::Headless& h = pc::headless();
    h.replay(rec);
    try {
        EXPECT_EQ(grades_main(), 0);
    } catch (const pc::ReplayMismatch& e) {
        FAIL() << e.what();
    }
    EXPECT_FALSE(h.replaying()) << "the program ended before the recording";
    EXPECT_EQ(h.row_text(13).substr(0, kGradesReport.size()), kGradesReport);
    for (int r = 0; r < 17; ++r) {  // to "Goodbye."
        std::string want = row_of(shown, r);
        std::string got = h.row_text(r);
        got.erase(got.find_last_not_of(' ') + 1);
        EXPECT_EQ(got, want) << "row " << r;
    }
}

}  // namespace
