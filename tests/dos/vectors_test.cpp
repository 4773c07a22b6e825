// Interrupt vectors a program sets: the timer tick while it waits, Ctrl-C
// and Ctrl-Break, its own interrupt calls, chaining to the vector it
// replaced, and nothing called once the program is ending.
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "dos/dos_test_support.h"

namespace {

int g_calls = 0;
int g_other_calls = 0;
void interrupt counting(void) {
    ++g_calls;
}
void interrupt other(void) {
    ++g_other_calls;
}

// Each vector a test set goes back to the machine's own, as a program
// restores them before it ends.
struct Vectors : ::testing::Test {
    void SetUp() override {
        pc::headless().reset();
        g_calls = g_other_calls = 0;
    }
    void TearDown() override {
        for (int n : {0x1B, 0x1C, 0x23, 0x60}) setvect(n, nullptr);
    }
};

struct Wait {
    const char* what;
    void (*wait)();
};

TEST_F(Vectors, TimerHandlerRunsEighteenTimesASecondWhateverTheWait) {
    const Wait waits[] = {
        {"getch", [] { EXPECT_EQ(getch(), 'x'); }},
        {"kbhit loop",
         [] {
             while (!kbhit()) {
             }
             EXPECT_EQ(getch(), 'x');
         }},
        {"bioskey(0)", [] { EXPECT_EQ(bioskey(0) & 0xFF, 'x'); }},
        {"bioskey(1) loop",
         [] {
             while (!bioskey(1)) {
             }
             EXPECT_EQ(bioskey(0) & 0xFF, 'x');
         }},
        {"DOS 08h",
         [] {
             union REGS r;
             r.h.ah = 0x08;
             intdos(&r, &r);
             EXPECT_EQ(r.h.al, 'x');
         }},
        {"delay", [] { delay(1000); }},
    };
    for (const Wait& w : waits) {
        pc::headless().reset();
        g_calls = 0;
        setvect(0x1C, counting);
        pc::headless().wait(1000);
        pc::headless().key('x');
        w.wait();
        EXPECT_GE(g_calls, 17) << w.what;
        EXPECT_LE(g_calls, 19) << w.what;
        setvect(0x1C, nullptr);
    }
}

// A clock in the corner, kept by the handler while the program waits.
void interrupt clock_in_corner(void) {
    ++g_calls;
    const int x = wherex(), y = wherey();
    gotoxy(70, 1);
    cprintf("%5d", g_calls / 18);
    gotoxy(x, y);
}

TEST_F(Vectors, TimerHandlerDrawsWhileTheProgramWaitsAndTheCursorStays) {
    gotoxy(5, 10);
    setvect(0x1C, clock_in_corner);
    pc::headless().wait(3100);
    pc::headless().key('q');
    EXPECT_EQ(getch(), 'q');
    EXPECT_EQ(pc::headless().row_text(0).substr(69, 5), "    3");
    EXPECT_EQ(pc::headless().cursor(), std::make_pair(9, 4));
}

TEST_F(Vectors, ChainingToTheOldVectorAndRestoringIt) {
    void interrupt (*old)(void) = getvect(0x1C);
    ASSERT_NE(old, nullptr);
    EXPECT_EQ(peek(0, 0x1C * 4), static_cast<short>(0xFF1C)) << "the machine's own";
    EXPECT_EQ(static_cast<unsigned short>(peek(0, 0x1C * 4 + 2)), 0xF000u);
    old();  // the machine's own timer service does nothing
    setvect(0x1C, counting);
    EXPECT_EQ(getvect(0x1C), counting);
    // The table holds the pair FP_SEG and FP_OFF give, which finds it again.
    const unsigned off = static_cast<unsigned short>(peek(0, 0x70));
    const unsigned seg = static_cast<unsigned short>(peek(0, 0x72));
    EXPECT_EQ(MK_FP(seg, off), reinterpret_cast<void*>(counting));
    setvect(0x1C, old);
    EXPECT_EQ(getvect(0x1C), old);
    EXPECT_EQ(peek(0, 0x1C * 4), static_cast<short>(0xFF1C));
    pc::headless().wait(1000);
    pc::headless().key('x');
    EXPECT_EQ(getch(), 'x');
    EXPECT_EQ(g_calls, 0) << "restored: no handler of the program's";
}

void interrupt plus_one(void) {
    _BX = _AX + 1;
    _FLAGS |= 1;
}

TEST_F(Vectors, TheProgramsOwnInterruptCallsReachItsHandler) {
    setvect(0x60, plus_one);
    union REGS in, out;
    in.x.ax = 41, in.x.bx = 0, in.x.flags = 0;
    int86(0x60, &in, &out);
    EXPECT_EQ(out.x.bx, 42);
    EXPECT_EQ(out.x.cflag, 1) << "the flags it left";
    _AX = 99;
    geninterrupt(0x60);
    EXPECT_EQ(_BX, 100);
    // INT 21h 35h and 25h, with the segment and offset in ES:BX and DS:DX.
    struct SREGS s = {};
    in.x.ax = 0x3560;
    intdosx(&in, &out, &s);
    EXPECT_EQ(MK_FP(s.es, out.x.bx), reinterpret_cast<void*>(plus_one));
    const unsigned short es = s.es, bx = out.x.bx;
    setvect(0x60, nullptr);
    in.x.ax = 0x6000, in.x.bx = 0;
    int86(0x60, &in, &out);
    EXPECT_EQ(out.x.bx, 0) << "the machine's own: nothing there";
    in.x.ax = 0x2560, in.x.dx = bx, s.ds = es;
    intdosx(&in, &out, &s);
    EXPECT_EQ(getvect(0x60), plus_one);
    struct REGPACK p = {};
    p.r_ax = 0x3560;
    intr(0x21, &p);
    EXPECT_EQ(MK_FP(p.r_es, p.r_bx), reinterpret_cast<void*>(plus_one)) << "intr";
}

TEST_F(Vectors, CtrlCInDosConsoleInputCallsTheBreakHandler) {
    struct Case {
        const char* what;
        unsigned char function;
        bool hooked;
        int key;  // a keystroke word
        unsigned char want;
        int calls;
    };
    const Case cases[] = {
        {"08h, handler set", 0x08, true, 0x2E03, 'y', 1},
        {"01h, handler set", 0x01, true, 0x2E03, 'y', 1},
        {"08h, none set: Ctrl-C is read", 0x08, false, 0x2E03, 3, 0},
        {"07h does not look for it", 0x07, true, 0x2E03, 3, 0},
        {"Ctrl-2's scan code 3 is no Ctrl-C", 0x08, true, 0x0300, 0, 0},
    };
    for (const Case& c : cases) {
        pc::headless().reset();
        g_calls = 0;
        if (c.hooked) setvect(0x23, counting);
        pc::headless().keystroke(c.key);
        pc::headless().key('y');
        union REGS r;
        r.h.ah = c.function;
        intdos(&r, &r);
        EXPECT_EQ(r.h.al, c.want) << c.what;
        if (c.want == 0) {
            intdos(&r, &r);
            EXPECT_EQ(r.h.al, 3) << c.what << ": the scan code";
        }
        EXPECT_EQ(g_calls, c.calls) << c.what;
        if (c.calls) {
            EXPECT_NE(pc::headless().row_text(0).find("^C"), std::string::npos) << c.what;
        }
        setvect(0x23, nullptr);
    }
}

TEST_F(Vectors, CtrlBreakCallsTheBiosHandlerElseDossAtTheNextLook) {
    const auto before = std::signal(SIGINT, SIG_DFL);
    std::signal(SIGINT, before);
    setvect(0x23, counting);
    std::raise(SIGINT);  // Ctrl-C on the terminal, caught while a break handler is set
    EXPECT_EQ(g_calls, 0) << "nothing interrupts the program";
    EXPECT_FALSE(kbhit());
    EXPECT_EQ(g_calls, 1);
    setvect(0x1B, other);
    std::raise(SIGINT);
    EXPECT_FALSE(kbhit());
    EXPECT_EQ(g_other_calls, 1) << "1Bh first, replacing DOS's own";
    EXPECT_EQ(g_calls, 1);
    setvect(0x1B, nullptr);
    setvect(0x23, nullptr);
    // No break handler: the signal is the program's again.
    const auto after = std::signal(SIGINT, before);
    EXPECT_EQ(after, before);
}

// A handler that looks at the keyboard or the data area moves a waiting
// key into the BIOS buffer, from where the program's wait takes it.
void interrupt looks_at_keys(void) {
    ++g_calls;
    bioskey(1);
}
void interrupt reads_the_ticks(void) {
    ++g_calls;
    (void)peek(0x40, 0x6C);
}

TEST_F(Vectors, KeysAHandlerLookedAtReachTheWaitInOrder) {
    struct Case {
        const char* what;
        void (*handler)(void);
        int (*read)();
    };
    const Case cases[] = {
        {"bioskey(1) in the handler, getch waits", looks_at_keys, [] { return getch(); }},
        {"bioskey(1) in the handler, bioskey(0) waits", looks_at_keys,
         [] { return bioskey(0) & 0xFF; }},
        {"40:6Ch read in the handler, getch waits", reads_the_ticks, [] { return getch(); }},
        {"40:6Ch read in the handler, DOS 07h waits", reads_the_ticks,
         [] {
             union REGS r;
             r.h.ah = 0x07;
             intdos(&r, &r);
             return static_cast<int>(r.h.al);
         }},
    };
    for (const Case& c : cases) {
        pc::headless().reset();
        g_calls = 0;
        setvect(0x1C, c.handler);
        pc::headless().wait(500);
        pc::headless().key('a');
        pc::headless().wait(500);
        pc::headless().key('b');
        EXPECT_EQ(c.read(), 'a') << c.what;
        EXPECT_LT(pc::headless().now_ms(), 800) << c.what << ": read as it came";
        EXPECT_EQ(c.read(), 'b') << c.what;
        EXPECT_GE(g_calls, 17) << c.what;
        setvect(0x1C, nullptr);
    }
}

int go_on(void) {
    ++g_calls;
    return 1;
}
int stop(void) {
    return 0;
}
void interrupt chaining(void) {
    ++g_other_calls;
    _chain_intr(counting);
}

TEST_F(Vectors, CtrlbrkChainIntrAndTheBreakSetting) {
    void interrupt (*dos_own)(void) = getvect(0x23);
    ctrlbrk(go_on);
    pc::headless().keystroke(0x2E03);
    pc::headless().key('z');
    union REGS r;
    r.h.ah = 0x08;
    intdos(&r, &r);
    EXPECT_EQ(r.h.al, 'z') << "went on past Ctrl-C";
    EXPECT_EQ(g_calls, 1);
    ctrlbrk(nullptr);
    EXPECT_EQ(getvect(0x23), dos_own) << "DOS's own again";

    setvect(0x60, chaining);
    geninterrupt(0x60);
    EXPECT_EQ(g_other_calls, 1);
    EXPECT_EQ(g_calls, 2) << "chained";

    EXPECT_EQ(getcbrk(), 0);
    EXPECT_EQ(setcbrk(1), 1);
    EXPECT_EQ(getcbrk(), 1);
    setcbrk(0);
}

TEST(VectorsDeathTest, CtrlbrkReturningZeroEndsTheProgramAsCtrlCDoes) {
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    EXPECT_EXIT(
        {
            pc::headless().reset();
            ctrlbrk(stop);
            pc::headless().keystroke(0x2E03);
            union REGS r;
            r.h.ah = 0x01;
            intdos(&r, &r);
            std::exit(0);
        },
        ::testing::KilledBySignal(SIGINT), "");
}

int g_depth = 0, g_deepest = 0;
void interrupt reentering(void) {
    ++g_calls;
    g_deepest = std::max(g_deepest, ++g_depth);
    delay(200);  // time passes inside: no second call nested in this one
    --g_depth;
}

TEST_F(Vectors, NoTickWhileInterruptsAreDisabled) {
    disable();
    setvect(0x1C, counting);
    delay(500);
    EXPECT_EQ(g_calls, 0);
    enable();
    delay(100);
    EXPECT_GE(g_calls, 1) << "the ticks held off come after";
}

TEST_F(Vectors, AHandlerIsNeverCalledInsideItself) {
    g_depth = g_deepest = 0;
    setvect(0x1C, reentering);
    delay(1000);
    EXPECT_GE(g_calls, 1);
    EXPECT_EQ(g_deepest, 1);
}

void interrupt says_called(void) {
    fputs("called after the end\n", stderr);
}

TEST(VectorsDeathTest, AHandlerLeftSetIsNotCalledOnceTheProgramEnds) {
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    EXPECT_EXIT(
        {
            pc::headless().reset();
            // Registered before the vector is set, so run after the
            // library's own end: time passes there with the handler set.
            std::atexit([] { delay(500); });
            setvect(0x1C, says_called);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "^$");
}

}  // namespace
