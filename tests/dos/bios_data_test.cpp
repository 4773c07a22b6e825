// The BIOS data area at 0040h against the machine, after each kind of
// call, and the program's own writes to it taken back into the machine.
#include "dos/dos_test_support.h"

namespace {

struct Step {
    const char* what;
    void (*call)();
    int row, col;  // the cursor the data area must hold
};

TEST(DosBiosData, CursorFollowsEveryKindOfCall) {
    const Step steps[] = {
        {"gotoxy", [] { gotoxy(10, 5); }, 4, 9},
        {"putch", [] { putch('x'); }, 4, 10},
        {"cputs with CR LF", [] { cputs("ab\r\n"); }, 5, 0},
        {"int86 02h",
         [] {
             union REGS r;
             r.h.ah = 2, r.h.bh = 0, r.h.dh = 12, r.h.dl = 40;
             int86(0x10, &r, &r);
         },
         12, 40},
        {"DOS character out",
         [] {
             union REGS r;
             r.h.ah = 2, r.h.dl = 'q';
             intdos(&r, &r);
         },
         12, 41},
        {"window moves to its corner", [] { window(20, 10, 30, 15); }, 9, 19},
        {"clrscr", [] { clrscr(); }, 9, 19},
    };
    pc::headless().reset();
    for (const auto& s : steps) {
        s.call();
        EXPECT_EQ(bda_byte(0x50), static_cast<unsigned>(s.col)) << s.what;
        EXPECT_EQ(bda_byte(0x51), static_cast<unsigned>(s.row)) << s.what;
        EXPECT_EQ(pc::headless().cursor(), std::make_pair(s.row, s.col)) << s.what;
    }
}

TEST(DosBiosData, ModeColumnsAndEquipment) {
    for (int mode : {3, 7}) {
        pc::headless().reset();
        pc::headless().set_mode(mode);
        EXPECT_EQ(bda_byte(0x49), static_cast<unsigned>(mode));
        EXPECT_EQ(bda_word(0x4A), 80u);
        EXPECT_EQ(bda_byte(0x84), 24u);
        EXPECT_EQ(bda_word(0x10) & 0x30, mode == 7 ? 0x30u : 0x20u);
        EXPECT_EQ(bda_word(0x63), mode == 7 ? 0x3B4u : 0x3D4u);
        EXPECT_EQ(peekb(0, 0x449), peekb(0x40, 0x49)) << "the same byte by either address";
    }
}

TEST(DosBiosData, TickCountMatchesTheBiosClock) {
    pc::headless().reset();
    pc::headless().set_time(1990, 1, 2, 9, 0, 0, 0);
    const long ticks = biostime(0, 0L);
    const unsigned long bda = bda_word(0x6C) | static_cast<unsigned long>(bda_word(0x6E)) << 16;
    EXPECT_EQ(static_cast<unsigned long>(ticks), bda);
    EXPECT_NEAR(static_cast<double>(ticks), 9 * 3600 * 18.2065, 2.0);
}

TEST(DosBiosData, KeyBufferHeadAndTail) {
    pc::headless().reset();
    EXPECT_EQ(bda_word(0x1A), bda_word(0x1C)) << "no key waits";
    pc::headless().text("ab");
    EXPECT_NE(bda_word(0x1A), bda_word(0x1C)) << "a key waits";
    EXPECT_EQ(getch(), 'a');
    EXPECT_NE(bda_word(0x1A), bda_word(0x1C)) << "b still waits";
    // A program drains the buffer by setting the head to the tail.
    poke(0x40, 0x1A, peek(0x40, 0x1C));
    EXPECT_EQ(bda_word(0x1A), bda_word(0x1C));
    EXPECT_FALSE(kbhit());
    EXPECT_EQ(pc::headless().keys_left(), 0);
}

TEST(DosBiosData, ProgramWritesMoveTheCursor) {
    pc::headless().reset();
    unsigned char far* bda = static_cast<unsigned char far*>(MK_FP(0x40, 0));
    bda[0x50] = 7, bda[0x51] = 3;
    putch('k');  // where the program put the cursor
    EXPECT_EQ(at(8, 4).ch, 'k');
    bda[0x61] = 0x20;  // cursor start with the hide bit
    union REGS r;
    r.h.ah = 3;
    int86(0x10, &r, &r);
    EXPECT_EQ(r.h.ch, 0x20);
    EXPECT_FALSE(pc::headless().cursor_visible());
}

}  // namespace

namespace {

// Old programs drain the keyboard by comparing the head and the tail
// through pointers they made once.
TEST(DosBiosData, DrainLoopsOverPointersMadeOnce) {
    pc::headless().reset();
    pc::headless().text("abc");
    unsigned short far* head = static_cast<unsigned short far*>(MK_FP(0x40, 0x1A));
    unsigned short far* tail = static_cast<unsigned short far*>(MK_FP(0x40, 0x1C));
    int read = 0;
    while (*head != *tail && read < 10) {
        getch();
        ++read;
    }
    EXPECT_EQ(read, 3);

    // Emptying the buffer throws away every key typed so far.
    pc::headless().text("de");
    kbhit();
    *head = *tail;
    EXPECT_FALSE(kbhit());
    EXPECT_EQ(pc::headless().keys_left(), 0);
}

}  // namespace
