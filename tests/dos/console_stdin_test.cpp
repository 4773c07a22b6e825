// Standard input as the DOS console: lines typed with DOS's editing and
// echo, read by getchar, gets, fgets and scanf; and standard output by
// the stream calls. Redirected, both are the streams'.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "dos/dos_test_support.h"

namespace {

std::string row(int r) {
    std::string s = pc::headless().row_text(r);
    return s.substr(0, s.find_last_not_of(' ') + 1);
}

TEST(DosConsoleInput, LineEditingAndEcho) {
    struct Case {
        const char* what;
        const char* keys;
        const char* line;   // what gets gives
        const char* shown;  // the first row after it
    };
    const Case cases[] = {
        {"plain", "abc\r", "abc", "abc"},
        {"backspace", "abx\bc\r", "abc", "abc"},
        {"backspace at the start rings nothing", "\b\bok\r", "ok", "ok"},
        {"Esc starts again on the next row", "xyz\x1bok\r", "ok", "xyz\\"},
        {"a control character echoes as ^ and its letter", "a\x01z\r", "a\x01z", "a^Az"},
        {"backspace takes back the whole ^A", "a\x01\bz\r", "az", "az"},
        {"tab to the next stop of eight", "ab\tc\r", "ab\tc", "ab      c"},
        {"backspace over a tab", "ab\t\bc\r", "abc", "abc"},
    };
    for (const auto& c : cases) {
        pc::headless().reset();
        pc::headless().text(c.keys);
        char line[100];
        ASSERT_NE(gets(line), nullptr) << c.what;
        EXPECT_EQ(std::string(line), c.line) << c.what;
        EXPECT_EQ(row(0), c.shown) << c.what;
        EXPECT_EQ(pc::headless().cursor().second, 0) << c.what << ": Enter ends the row";
    }
}

TEST(DosConsoleInput, EchoAtTheCursorAndThePromptBeforeIt) {
    pc::headless().reset();
    gotoxy(10, 5);
    printf("Name: ");
    pc::headless().text("Ada\r");
    char name[20];
    gets(name);
    printf("Hello, %s!", name);
    EXPECT_EQ(row(4), "         Name: Ada");
    EXPECT_EQ(row(5), "Hello, Ada!");
}

TEST(DosConsoleInput, ScanfReadsTheLinesItNeedsAndLeavesTheRest) {
    pc::headless().reset();
    pc::headless().text("\r12\r  34 rest\r");
    int a = 0, b = 0;
    EXPECT_EQ(scanf("%d %d", &a, &b), 2);
    EXPECT_EQ(a, 12);
    EXPECT_EQ(b, 34);
    char rest[20];
    ASSERT_NE(fgets(rest, sizeof rest, stdin), nullptr);
    EXPECT_STREQ(rest, " rest\n");
    EXPECT_EQ(pc::headless().keys_left(), 0);

    pc::headless().text("x\r7\r");
    EXPECT_EQ(scanf("%d", &a), 0) << "a matching failure leaves the text";
    EXPECT_EQ(getchar(), 'x');
    EXPECT_EQ(getchar(), '\n');
    EXPECT_EQ(scanf("%d", &a), 1);
    EXPECT_EQ(a, 7);
}

TEST(DosConsoleInput, GetsKeepsWhatTheArrayHolds) {
    pc::headless().reset();
    pc::headless().text("abcdefgh\rnext\r");
    char small[4];
    ASSERT_NE(gets(small), nullptr);
    EXPECT_STREQ(small, "abc");
    char big[200];
    char* volatile unseen = big;
    ASSERT_NE(gets(unseen), nullptr) << "through a pointer: a console line's most";
    EXPECT_STREQ(big, "next");
}

TEST(DosConsoleInput, FgetsCutsAndLeavesTheRest) {
    pc::headless().reset();
    pc::headless().text("abcdef\r");
    char part[4];
    ASSERT_NE(fgets(part, sizeof part, stdin), nullptr);
    EXPECT_STREQ(part, "abc");
    ASSERT_NE(fgets(part, sizeof part, stdin), nullptr);
    EXPECT_STREQ(part, "def");
    ASSERT_NE(fgets(part, sizeof part, stdin), nullptr);
    EXPECT_STREQ(part, "\n");
}

TEST(DosConsoleInput, CtrlZIsTheEndOfFile) {
    pc::headless().reset();
    pc::headless().text("ab\x1a\r\x1a\rmore\r");
    char line[20];
    ASSERT_NE(gets(line), nullptr);
    EXPECT_STREQ(line, "ab");
    EXPECT_EQ(row(0), "ab^Z");
    EXPECT_EQ(getchar(), EOF) << "the end after the line";
    EXPECT_TRUE(feof(stdin)) << "as the end of CON";
    clearerr(stdin);
    EXPECT_FALSE(feof(stdin));
    int n = 0;
    EXPECT_EQ(scanf("%d", &n), EOF) << "a line of ^Z alone";
    // Not a lasting state: the keyboard goes on.
    ASSERT_NE(gets(line), nullptr);
    EXPECT_STREQ(line, "more");
    // F6 types the ^Z, as DOS's line editing has it (on the terminal,
    // Ctrl-Z is the suspend key and never reaches the program).
    pc::headless().text("cd");
    pc::headless().scan(0x40);
    pc::headless().text("\r");
    ASSERT_NE(gets(line), nullptr);
    EXPECT_STREQ(line, "cd");
    EXPECT_EQ(row(3), "cd^Z");
    EXPECT_EQ(getchar(), EOF);
}

TEST(DosConsoleInput, FflushDropsWhatWasTypedAndUngetcPushesBack) {
    pc::headless().reset();
    pc::headless().text("first line\rsecond\r");
    EXPECT_EQ(getchar(), 'f');
    EXPECT_EQ(ungetc('F', stdin), 'F');
    EXPECT_EQ(getc(stdin), 'F');
    EXPECT_EQ(fflush(stdin), 0);
    char line[20];
    ASSERT_NE(gets(line), nullptr);
    EXPECT_STREQ(line, "second");
}

TEST(DosConsoleInput, CtrlCEndsTheProgram) {
    EXPECT_EXIT(
        {
            pc::headless().reset();
            pc::headless().text("ab\x03");
            char line[20];
            gets(line);
            std::exit(0);
        },
        ::testing::ExitedWithCode(130), "");
}

int g_breaks = 0;
void interrupt on_break(void) {
    ++g_breaks;
}

TEST(DosConsoleInput, CtrlCCallsTheProgramsBreakHandlerAndTheLineStartsAgain) {
    pc::headless().reset();
    g_breaks = 0;
    setvect(0x23, on_break);
    pc::headless().text(
        "ab\x03"
        "cd\r");
    char line[20];
    ASSERT_NE(gets(line), nullptr);
    setvect(0x23, nullptr);
    EXPECT_STREQ(line, "cd");
    EXPECT_EQ(g_breaks, 1);
    EXPECT_EQ(row(0), "ab^C");
    EXPECT_EQ(row(1), "cd");
}

TEST(DosConsoleInput, RedirectedInputIsTheStream) {
    pc::headless().reset();
    pc::headless().set_stdout_console(false);
    char path[] = "/tmp/zf-stdin-XXXXXX";
    const int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    const std::string text = "21 22\n" + std::string(200, 'x') + "\nlast\n";
    ASSERT_EQ(write(fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    // As the shell redirects it (freopen would take the name as a DOS path).
    ASSERT_EQ(lseek(fd, 0, SEEK_SET), 0);
    ASSERT_EQ(dup2(fd, 0), 0);
    close(fd);
    unlink(path);
    int a = 0, b = 0;
    EXPECT_EQ(scanf("%d %d", &a, &b), 2);
    EXPECT_EQ(a + b, 43);
    EXPECT_EQ(getchar(), '\n');
    char big[300];
    char* volatile unseen = big;
    ASSERT_NE(gets(unseen), nullptr);
    EXPECT_EQ(std::string(big), std::string(127, 'x')) << "cut, and the rest of the line dropped";
    char line[20];
    ASSERT_NE(gets(line), nullptr);
    EXPECT_STREQ(line, "last");
    EXPECT_EQ(gets(line), nullptr);
    EXPECT_EQ(row(0), "") << "nothing echoed";
}

TEST(DosConsoleOutput, StreamCallsOnStdoutWriteAtTheCursor) {
    pc::headless().reset();
    gotoxy(3, 2);
    fputs("fputs ", stdout);
    fprintf(stdout, "%s %d\n", "fprintf", 7);
    fputc('c', stdout);
    putc('p', stdout);
    fwrite("write", 1, 5, stdout);
    EXPECT_EQ(row(1), "  fputs fprintf 7");
    EXPECT_EQ(row(2), "cpwrite");
    pokeb(0x40, 0x50, 4);  // the cursor of page 0, set where the BIOS keeps it
    pokeb(0x40, 0x51, 3);
    printf("here");
    EXPECT_EQ(row(3), "    here");
    printf("\ta\tb\n");
    EXPECT_EQ(row(3), "    here        a       b") << "tabs to the stops of eight, as CON has them";
    pc::headless().set_stdout_console(false);
    fputs("away\n", stdout);
    EXPECT_EQ(pc::headless().stdout_text(), "away\n");
}

}  // namespace
