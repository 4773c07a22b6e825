// Software interrupts through the old register structures: a table of
// services with the registers given and the registers expected back.
#include <zenfold/pc/services.h>

#include "dos/dos_test_support.h"

namespace {

struct Service {
    const char* what;
    int number;
    unsigned short ax, bx, cx, dx;
    unsigned short want_ax, want_bx, want_cx, want_dx;  // 0xFFFF: not checked
    bool carry;
};

TEST(DosInterrupts, ServicesAnswerWithTheirRegisters) {
    const Service cases[] = {
        {"video mode", 0x10, 0x0F00, 0, 0, 0, 0x5003, 0x0000, 0xFFFF, 0xFFFF, false},
        {"cursor read after 02h", 0x10, 0x0300, 0, 0, 0, 0xFFFF, 0xFFFF, 0x0607, 0x0000, false},
        {"character at the cursor", 0x10, 0x0800, 0, 0, 0, 0x0720, 0xFFFF, 0xFFFF, 0xFFFF, false},
        {"page 0 selected", 0x10, 0x0500, 0, 0, 0, 0x0500, 0xFFFF, 0xFFFF, 0xFFFF, false},
        {"DOS version 5", 0x21, 0x3000, 0, 0, 0, 0x0005, 0xFFFF, 0xFFFF, 0xFFFF, false},
        {"current drive C:", 0x21, 0x1900, 0, 0, 0, 0x1902, 0xFFFF, 0xFFFF, 0xFFFF, false},
        {"select drive: three drives", 0x21, 0x0E02, 0, 0, 0x0002, 0x0E03, 0xFFFF, 0xFFFF, 0xFFFF,
         false},
        {"no key waiting", 0x21, 0x0B00, 0, 0, 0, 0x0B00, 0xFFFF, 0xFFFF, 0xFFFF, false},
        {"character out", 0x21, 0x0200, 0, 0, 'x', 0x0278, 0xFFFF, 0xFFFF, 0xFFFF, false},
        {"DOS function it lacks", 0x21, 0x6C00, 0x1234, 0, 0, 0x0001, 0x1234, 0xFFFF, 0xFFFF, true},
        {"interrupt it lacks", 0x60, 0x1234, 0x5678, 0x9ABC, 0xDEF0, 0x1234, 0x5678, 0x9ABC, 0xDEF0,
         false},
        {"time of day", 0x1A, 0x0000, 0, 0, 0, 0x0000, 0xFFFF, 0x0009, 0xFFFF, false},
        {"printer status", 0x17, 0x0200, 0, 0, 0, 0x9000, 0xFFFF, 0xFFFF, 0x0000, false},
        {"printer started", 0x17, 0x0100, 0, 0, 1, 0x9000, 0xFFFF, 0xFFFF, 0x0001, false},
        {"printer function it lacks", 0x17, 0x0341, 0, 0, 0, 0x0341, 0xFFFF, 0xFFFF, 0xFFFF, false},
    };
    for (const auto& c : cases) {
        pc::headless().reset();
        union REGS in, out;
        in.x.ax = c.ax, in.x.bx = c.bx, in.x.cx = c.cx, in.x.dx = c.dx;
        in.x.si = in.x.di = in.x.cflag = in.x.flags = 0;
        const int result = int86(c.number, &in, &out);
        EXPECT_EQ(result, out.x.ax) << c.what;
        if (c.want_ax != 0xFFFF) {
            EXPECT_EQ(out.x.ax, c.want_ax) << c.what;
        }
        if (c.want_bx != 0xFFFF) {
            EXPECT_EQ(out.x.bx, c.want_bx) << c.what;
        }
        if (c.want_cx != 0xFFFF) {
            EXPECT_EQ(out.x.cx, c.want_cx) << c.what;
        }
        if (c.want_dx != 0xFFFF) {
            EXPECT_EQ(out.x.dx, c.want_dx) << c.what;
        }
        EXPECT_EQ(out.x.cflag, c.carry ? 1 : 0) << c.what;
        EXPECT_EQ(out.x.flags & 1, c.carry ? 1 : 0) << c.what;
    }
}

TEST(DosInterrupts, VideoModesCursorAndTeletype) {
    pc::headless().reset();
    pc::headless().fill('#', 0x1E);
    union REGS r;
    r.x.ax = 0x0007;  // the colour adapter has no mode 7
    int86(0x10, &r, &r);
    EXPECT_EQ(at(1, 1).ch, '#');
    r.x.ax = 0x0003;
    int86(0x10, &r, &r);
    EXPECT_EQ(at(1, 1).ch, ' ');
    EXPECT_EQ(at(1, 1).attr, 0x07);

    r.h.ah = 0x02, r.h.bh = 0, r.h.dh = 24, r.h.dl = 78;
    int86(0x10, &r, &r);
    for (char ch : std::string("ab\r\n")) {
        r.h.ah = 0x0E, r.h.al = static_cast<unsigned char>(ch);
        int86(0x10, &r, &r);
    }
    // Filling column 80 wrapped to a new line, and LF scrolled again.
    EXPECT_EQ(pc::headless().row_text(22).substr(78), "ab");
    EXPECT_EQ(pc::headless().row_text(23), std::string(80, ' '));
    EXPECT_EQ(pc::headless().cursor(), std::make_pair(24, 0));

    r.h.ah = 0x02, r.h.dh = 5, r.h.dl = 10;
    int86(0x10, &r, &r);
    r.h.ah = 0x0A, r.h.al = '*', r.x.cx = 3;
    int86(0x10, &r, &r);
    EXPECT_EQ(pc::headless().row_text(5).substr(10, 4), "*** ");
    r.h.ah = 0x08;
    int86(0x10, &r, &r);
    EXPECT_EQ(r.h.al, '*');
    EXPECT_EQ(r.h.ah, 0x07);

    // 1003h: blink off, then on again.
    r.x.ax = 0x1003, r.h.bl = 0;
    int86(0x10, &r, &r);
    EXPECT_EQ(pc::headless().port(0x3D8) & 0x20, 0);
    r.x.ax = 0x1003, r.h.bl = 1;
    int86(0x10, &r, &r);
    EXPECT_EQ(pc::headless().port(0x3D8) & 0x20, 0x20);
}

TEST(DosInterrupts, StringCallsTakeTheirPointerFromTheSegments) {
    pc::headless().reset();
    static char message[] = "Hi there$ not this";
    union REGS r;
    struct SREGS s;
    s.ds = static_cast<unsigned short>(FP_SEG(message));
    r.x.dx = static_cast<unsigned short>(FP_OFF(message));
    r.h.ah = 0x09;
    intdosx(&r, &r, &s);
    EXPECT_EQ(pc::headless().row_text(0).substr(0, 10), "Hi there  ");

    // 13h with attributes from the string, by intr with ES:BP.
    static char cells[] = {'O', 0x4F, 'K', 0x2E};
    struct REGPACK p = {};
    p.r_ax = 0x1303, p.r_cx = 2, p.r_dx = 0x0203;
    p.r_es = static_cast<unsigned short>(FP_SEG(cells));
    p.r_bp = static_cast<unsigned short>(FP_OFF(cells));
    intr(0x10, &p);
    EXPECT_EQ(at(4, 3).ch, 'O');
    EXPECT_EQ(at(4, 3).attr, 0x4F);
    EXPECT_EQ(at(5, 3).attr, 0x2E);
    EXPECT_EQ(pc::headless().cursor(), std::make_pair(2, 5)) << "AL bit 0 moves the cursor";

    // 0Ah buffered input: backspace edits, the bell rings when full.
    pc::headless().text("abx\bcdef\r");
    static unsigned char line[5 + 2] = {5};  // room, count, 4 characters and CR
    s.ds = static_cast<unsigned short>(FP_SEG(line));
    r.x.dx = static_cast<unsigned short>(FP_OFF(line));
    r.h.ah = 0x0A;
    intdosx(&r, &r, &s);
    EXPECT_EQ(line[1], 4);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(line) + 2, 5), "abcd\r");
    EXPECT_EQ(pc::headless().bells(), 2);
}

TEST(DosInterrupts, PseudoRegistersWithGeninterrupt) {
    pc::headless().reset();
    _AH = 0x02, _BH = 0, _DH = 7, _DL = 9;
    geninterrupt(0x10);
    _AH = 0x03;
    geninterrupt(0x10);
    EXPECT_EQ(_DX, 0x0709);
    EXPECT_EQ(_AL, 0) << "byte halves share the word";
    _AX = 0x0E41;
    geninterrupt(0x10);
    EXPECT_EQ(at(10, 8).ch, 'A');
}

// The CRT controller's cursor registers, which programs wrote to hide or
// move the cursor without the BIOS: the cursor the BIOS reports and the
// screen shows.
TEST(DosInterrupts, CrtControllerCursorRegisters) {
    pc::headless().reset();
    outportb(0x3D4, 0x0A);
    outportb(0x3D5, 0x20);
    EXPECT_FALSE(pc::headless().cursor_visible());
    _AH = 0x03;
    geninterrupt(0x10);
    EXPECT_EQ(_CH, 0x20);
    outportb(0x3D4, 0x0A);
    outportb(0x3D5, 0x06);
    outportb(0x3D4, 0x0B);
    outportb(0x3D5, 0x07);
    EXPECT_TRUE(pc::headless().cursor_visible());

    const unsigned place = 12 * 80 + 40;
    outportb(0x3D4, 0x0E);
    outportb(0x3D5, place >> 8);
    outportb(0x3D4, 0x0F);
    outportb(0x3D5, place & 0xFF);
    EXPECT_EQ(pc::headless().cursor(), std::make_pair(12, 40));
    EXPECT_EQ(wherex(), 41);
    EXPECT_EQ(wherey(), 13);
    EXPECT_EQ(bda_word(0x50), 0x0C28u) << "the data area's cursor too";
    gotoxy(3, 2);
    outportb(0x3D4, 0x0F);
    EXPECT_EQ(inportb(0x3D4), 0x0F);
    EXPECT_EQ(inportb(0x3D5), 80 + 2);
    outportb(0x3D4, 0x0C);  // the start address: kept, and page 0 shown
    outportb(0x3D5, 0x07);
    EXPECT_EQ(inportb(0x3D5), 0x07);
    EXPECT_EQ(inportb(0x3B5), 0xFF) << "the monochrome adapter's, on a colour one";

    pc::headless().reset();
    pc::headless().set_mode(7);
    outportb(0x3B4, 0x0A);
    outportb(0x3B5, 0x20);
    EXPECT_FALSE(pc::headless().cursor_visible()) << "mode 7's own ports";
}

TEST(DosInterrupts, PortsItLacksReadFF) {
    pc::headless().reset();
    EXPECT_EQ(inp(0x2F8), 0xFF);
    EXPECT_EQ(inportb(0x378), 0xFF);
    outportb(0x61, 0x33);
    EXPECT_EQ(inportb(0x61), 0x33);
    EXPECT_EQ(pc::headless().port(0x61), 0x33);
}

// A program that waits for a click polls the driver and nothing else: its
// calls let program time pass and show the screen, as key looks do.
TEST(DosInterrupts, ClickWaitedForByPollingTheDriver) {
    pc::headless().reset();
    _AX = 0;
    geninterrupt(0x33);
    ASSERT_EQ(_AX, 0xFFFF);
    pc::headless().wait(200);
    pc::headless().press(11, 29);
    pc::headless().wait(100);
    pc::headless().release(11, 30);
    const int frames = pc::headless().present_count();
    int polls = 0;
    do {
        _AX = 3;
        geninterrupt(0x33);
    } while (!(_BX & 1) && ++polls < 5000);
    EXPECT_LT(polls, 5000) << "the press never came";
    EXPECT_EQ(_CX, 29 * 8);
    EXPECT_EQ(_DX, 11 * 8);
    EXPECT_GT(pc::headless().present_count(), frames);
    do {
        _AX = 3;
        geninterrupt(0x33);
    } while ((_BX & 1) && ++polls < 10000);
    EXPECT_LT(polls, 10000) << "the release never came";
    EXPECT_EQ(_CX, 30 * 8);

    const std::int64_t before = pc::program_us();
    for (int i = 0; i < 100; ++i) {
        _AX = 2;
        geninterrupt(0x33);
        _AX = 1;
        geninterrupt(0x33);
    }
    EXPECT_EQ(pc::program_us(), before) << "hiding and showing the pointer is no look";
}

// A program that waits by reading the clock until it moves: each way of
// reading it lets program time pass on the headless host, where it would
// otherwise stand still, and shows the screen.
TEST(DosInterrupts, WaitsThatReadTheClockEnd) {
    struct Clock {
        const char* what;
        unsigned long (*read)();
    };
    const Clock clocks[] = {
        {"biostime", [] { return static_cast<unsigned long>(biostime(0, 0L)); }},
        {"_bios_timeofday",
         [] {
             long t = 0;
             _bios_timeofday(_TIME_GETCLOCK, &t);
             return static_cast<unsigned long>(t);
         }},
        {"int86 1Ah",
         [] {
             union REGS r;
             r.h.ah = 0;
             int86(0x1A, &r, &r);
             return static_cast<unsigned long>(r.x.cx) << 16 | r.x.dx;
         }},
        {"gettime",
         [] {
             struct time t;
             gettime(&t);
             return static_cast<unsigned long>(t.ti_sec * 100 + t.ti_hund);
         }},
        {"_dos_gettime",
         [] {
             struct dostime_t t;
             _dos_gettime(&t);
             return static_cast<unsigned long>(t.second * 100 + t.hsecond);
         }},
        {"geninterrupt 21h 2Ch",
         [] {
             _AH = 0x2C;
             geninterrupt(0x21);
             return static_cast<unsigned long>(_DH * 100 + _DL);
         }},
    };
    for (const Clock& c : clocks) {
        pc::headless().reset();
        const int frames = pc::headless().present_count();
        const unsigned long start = c.read();
        int reads = 0;
        while (c.read() == start && ++reads < 100000) {
        }
        EXPECT_LT(reads, 100000) << c.what << ": the clock never moved";
        EXPECT_GT(pc::headless().present_count(), frames) << c.what;
    }
}

// sleep as the old dos.h had it: a wait of program time that shows the
// screen, not the process's own sleep.
TEST(DosInterrupts, SleepWaitsProgramTime) {
    pc::headless().reset();
    const int frames = pc::headless().present_count();
    const std::int64_t before = pc::program_us();
    EXPECT_EQ(sleep(2), 0u);
    EXPECT_GE(pc::program_us() - before, 2000000);
    EXPECT_LT(pc::program_us() - before, 2100000);
    EXPECT_GT(pc::headless().present_count(), frames);
}

// The BIOS printer (INT 17h, biosprint, _bios_printer) and stdprn reach
// the one printer in the order the program sent its bytes.
TEST(DosInterrupts, PrinterTakesBytesFromEachWay) {
    pc::headless().reset();
    union REGS r;
    r.x.ax = 0x0041, r.x.dx = 0;
    int86(0x17, &r, &r);
    EXPECT_EQ(r.h.ah, 0x90);
    EXPECT_EQ(biosprint(0, 'B', 0), 0x90);
    EXPECT_EQ(_bios_printer(_PRINTER_WRITE, 1, 'C'), 0x90u);
    fprintf(stdprn, "%d\r\n", 42);
    fputs("x", stdprn);
    putc('y', stdprn);
    EXPECT_EQ(biosprint(2, 0, 0), 0x90);
    EXPECT_EQ(pc::headless().printed(), "ABC42\r\nxy");
}

}  // namespace
