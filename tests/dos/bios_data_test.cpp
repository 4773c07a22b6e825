// The BIOS data area at 0040h against the machine, after each kind of
// call, and the program's own writes to it taken back into the machine.
#include <zenfold/c.h>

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
        EXPECT_EQ(bda_word(0x10) >> 14, 1u) << "one printer";
        union REGS r;
        int86(0x11, &r, &r);
        EXPECT_EQ(r.x.ax, bda_word(0x10)) << "INT 11h";
        EXPECT_EQ(static_cast<unsigned>(biosequip()), bda_word(0x10));
        EXPECT_EQ(_bios_equiplist(), bda_word(0x10));
        int86(0x12, &r, &r);
        EXPECT_EQ(r.x.ax, 640) << "INT 12h";
        EXPECT_EQ(biosmemory(), 640);
        EXPECT_EQ(_bios_memsize(), 640u);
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

namespace {

// The machine's own answer for what a row of the data area holds.
unsigned video_mode() {
    union REGS r;
    r.h.ah = 0x0F;
    int86(0x10, &r, &r);
    return r.h.al;
}
unsigned video_page() {
    union REGS r;
    r.h.ah = 0x0F;
    int86(0x10, &r, &r);
    return r.h.bh;
}
union REGS cursor_regs() {
    union REGS r;
    r.h.ah = 0x03, r.h.bh = 0;
    int86(0x10, &r, &r);
    return r;
}
unsigned cursor_position() {
    return cursor_regs().x.dx;  // row high, column low, as 40:50h holds them
}
unsigned cursor_shape() {
    return cursor_regs().x.cx;  // start high, end low, as 40:60h holds them
}
void video(unsigned short ax, unsigned short bx = 0, unsigned short cx = 0, unsigned short dx = 0) {
    union REGS r;
    r.x.ax = ax, r.x.bx = bx, r.x.cx = cx, r.x.dx = dx;
    int86(0x10, &r, &r);
}

// Video state after each kind of call that changes it, in the data area
// and as the machine reports it.
TEST(DosBiosData, VideoStateAfterEveryKindOfCall) {
    struct Row {
        const char* what;
        void (*call)();
        unsigned offset;
        unsigned want;          // the word (or byte) at 40:offset
        unsigned (*machine)();  // the same through the machine's services
    };
    const Row rows[] = {
        {"INT 10h 00h mode 2", [] { video(0x0002); }, 0x49, 2, video_mode},
        {"INT 10h 05h page 0", [] { video(0x0500); }, 0x62, 0, video_page},
        {"mode 7 refused by the colour adapter", [] { video(0x0007); }, 0x49, 3, video_mode},
        {"mode set homes the cursor",
         [] {
             gotoxy(30, 10);
             video(0x0003);
         },
         0x50, 0x0000, cursor_position},
        {"textmode(BW80)", [] { textmode(BW80); }, 0x49, 2, video_mode},
        {"textmode(C80) after BW80",
         [] {
             textmode(BW80);
             textmode(C80);
         },
         0x49, 3, video_mode},
        {"INT 10h 01h shape", [] { video(0x0100, 0, 0x0D0E); }, 0x60, 0x0D0E, cursor_shape},
        {"_setcursortype(_NOCURSOR)", [] { _setcursortype(_NOCURSOR); }, 0x60, 0xFFFF,
         cursor_shape},
        {"the library's curoff", [] { zf_curoff(); }, 0x60, 0xFFFF, cursor_shape},
        {"the library's setcursor", [] { zf_setcursor(2, 5); }, 0x60, 0x0205, cursor_shape},
        {"INT 10h 0Eh teletype", [] { video(0x0E41); }, 0x50, 0x0001, cursor_position},
        {"INT 10h 13h moving the cursor",
         [] {
             union REGS r;
             struct SREGS s;
             static char text[] = "hey";
             r.x.ax = 0x1301, r.x.bx = 0x0007, r.x.cx = 3, r.x.dx = 0x0203;
             s.es = FP_SEG(text);
             struct REGPACK p = {r.x.ax, r.x.bx, r.x.cx, r.x.dx, FP_OFF(text), 0, 0, 0, s.es, 0};
             intr(0x10, &p);
         },
         0x50, 0x0206, cursor_position},
        {"INT 10h 06h scroll keeps the cursor",
         [] {
             gotoxy(5, 5);
             video(0x0601, 0x0700, 0x0000, 0x184F);
         },
         0x50, 0x0404, cursor_position},
        {"printf at the cursor",
         [] {
             gotoxy(1, 2);
             printf("abc");
         },
         0x50, 0x0103, cursor_position},
        {"the library's gotoxy, row first", [] { zf_gotoxy(7, 20); }, 0x50, 0x0714,
         cursor_position},
        {"the library's window text", [] { zf_wputs(zf_wopen(2, 10, 6, 40, 1), "hi"); }, 0x50,
         0xFFFF, cursor_position},
    };
    for (const Row& r : rows) {
        pc::headless().reset();
        r.call();
        const bool byte = r.offset == 0x49 || r.offset == 0x62;
        const unsigned held = byte ? bda_byte(r.offset) : bda_word(r.offset);
        if (r.want != 0xFFFF) {
            EXPECT_EQ(held, r.want) << r.what;
        }
        if (r.machine) {
            EXPECT_EQ(held, r.machine()) << r.what << ": the data area against the machine";
        }
    }
}

unsigned keys_waiting() {
    return (bda_word(0x1C) + 32 - bda_word(0x1A)) % 32 / 2;
}

// The key buffer's head and tail after each kind of key call, against
// whether the machine has a key waiting.
TEST(DosBiosData, KeyBufferAfterEveryKindOfKeyCall) {
    struct Row {
        const char* what;
        const char* typed;
        void (*call)();
        unsigned waiting;
    };
    const Row rows[] = {
        {"kbhit looks", "ab", [] { EXPECT_TRUE(kbhit()); }, 2},
        {"bioskey(1) looks", "ab", [] { EXPECT_EQ(bioskey(1) & 0xFF, 'a'); }, 2},
        {"bioskey(0) takes one", "ab", [] { EXPECT_EQ(bioskey(0) & 0xFF, 'a'); }, 1},
        {"_bios_keybrd(0x10) takes one", "ab", [] { EXPECT_EQ(_bios_keybrd(0x10) & 0xFF, 'a'); },
         1},
        {"getch takes one", "ab", [] { EXPECT_EQ(getch(), 'a'); }, 1},
        {"INT 16h 00h takes one", "ab",
         [] {
             union REGS r;
             r.h.ah = 0x00;
             int86(0x16, &r, &r);
         },
         1},
        {"INT 16h 05h puts one", "",
         [] {
             union REGS r;
             r.h.ah = 0x05, r.x.cx = 0x1E61;
             int86(0x16, &r, &r);
         },
         1},
        {"DOS 0Ch empties it", "ab",
         [] {
             union REGS r;
             r.x.ax = 0x0C00;
             intdos(&r, &r);
         },
         0},
        {"DOS 06h takes one", "ab",
         [] {
             union REGS r;
             r.h.ah = 0x06, r.h.dl = 0xFF;
             intdos(&r, &r);
         },
         1},
    };
    for (const Row& r : rows) {
        pc::headless().reset();
        pc::headless().text(r.typed);
        r.call();
        EXPECT_EQ(keys_waiting(), r.waiting) << r.what;
        union REGS look;
        look.h.ah = 0x11;
        look.x.flags = 0;
        int86(0x16, &look, &look);
        EXPECT_EQ((look.x.flags & 0x40) == 0, r.waiting > 0) << r.what << ": INT 16h 11h";
    }
}

// What the PC takes from a program's own writes there: a keystroke put at
// the tail (the buffer stuffed by hand) and the Insert state.
TEST(DosBiosData, ProgramWritesIntoTheKeyBufferAndFlags) {
    pc::headless().reset();
    const unsigned tail = bda_word(0x1C);
    poke(0x40, tail, 0x1E61);
    poke(0x40, 0x1C, tail + 2 >= 0x3E ? 0x1E : tail + 2);
    EXPECT_EQ(bioskey(1), 0x1E61);
    EXPECT_EQ(getch(), 'a');
    EXPECT_EQ(bda_word(0x1A), bda_word(0x1C));

    pokeb(0x40, 0x17, static_cast<char>(peekb(0x40, 0x17) | 0x80));
    EXPECT_EQ(bioskey(2) & 0x80, 0x80) << "Insert on";

    // A timing loop that starts the tick count from 0.
    delay(100);
    poke(0x40, 0x6C, 0);
    poke(0x40, 0x6E, 0);
    EXPECT_LT(biostime(0, 0L), 2L);
    struct time t;
    gettime(&t);
    EXPECT_EQ(t.ti_hour * 100 + t.ti_min, 0) << "the time of day counts on from there";
    delay(1000);
    EXPECT_NEAR(static_cast<double>(bda_word(0x6C)), 18.2, 1.0);
}

TEST(DosBiosData, ShiftFlagsAndTheTickCountAfterTimePasses) {
    pc::headless().reset();
    pc::headless().shift(0x0206);  // Left Shift and Ctrl, left Alt held down
    EXPECT_EQ(bda_byte(0x17) & 0x7F, 0x06u);
    EXPECT_EQ(bda_byte(0x18) & 0x03, 0x02u);
    EXPECT_EQ(bda_byte(0x17), static_cast<unsigned>(bioskey(2)));

    const unsigned long before = bda_word(0x6C) | static_cast<unsigned long>(bda_word(0x6E)) << 16;
    delay(1000);
    const unsigned long after = bda_word(0x6C) | static_cast<unsigned long>(bda_word(0x6E)) << 16;
    EXPECT_NEAR(static_cast<double>(after - before), 18.2, 1.0);
    EXPECT_EQ(after, static_cast<unsigned long>(biostime(0, 0L)));
}

}  // namespace
