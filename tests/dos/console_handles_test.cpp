// Handles 0 and 1 as the console while they are the terminal: read takes
// a line typed as DOS reads CON, write shows at the cursor.
#include <cstring>

#include "dos/dos_test_support.h"
#include "zenfold/dos/io.h"

namespace {

TEST(DosConsoleHandles, ReadTakesOneTypedLineWriteShowsAtTheCursor) {
    pc::headless().reset();
    gotoxy(4, 2);
    EXPECT_EQ(write(1, "hi\nthere", 8), 8);
    EXPECT_EQ(pc::headless().row_text(1).substr(0, 6), "   hi ");

    pc::headless().text("abc\rdefgh\r\x1a\r");
    char buffer[100];
    EXPECT_EQ(read(0, buffer, sizeof buffer), 4);
    EXPECT_EQ(std::string(buffer, 4), "abc\n");
    // What a short read leaves of a line is kept for the next one: "def" now, then "gh" and the
    // line end, without taking the Ctrl-Z line.
    EXPECT_EQ(read(0, buffer, 3), 3) << "a line is taken in parts";
    EXPECT_EQ(std::string(buffer, 3), "def");
    EXPECT_EQ(read(0, buffer, sizeof buffer), 3);
    EXPECT_EQ(std::string(buffer, 3), "gh\n");
    EXPECT_EQ(read(0, buffer, sizeof buffer), 0) << "Ctrl-Z";
    EXPECT_EQ(pc::headless().screen_text(2, 0, 4, 8), "thereabc \ndefgh    \n^Z       ")
        << "echoed after what was written";
}

}  // namespace

namespace {

// Calls a DOS handle function with the buffer at DS:DX, which is why it needs intdosx and the
// segment registers. Returns AX, the byte count, or the DOS error code negated when the carry flag
// is set, so error 6 comes back as -6.
int dos_handle(int function, int handle, void* buffer, int count) {
    union REGS r;
    struct SREGS s;
    s.ds = static_cast<unsigned short>(FP_SEG(buffer));
    r.x.dx = static_cast<unsigned short>(FP_OFF(buffer));
    r.h.ah = static_cast<unsigned char>(function);
    r.x.bx = static_cast<unsigned short>(handle);
    r.x.cx = static_cast<unsigned short>(count);
    intdosx(&r, &r, &s);
    return r.x.cflag ? -r.x.ax : r.x.ax;
}

TEST(DosConsoleHandles, Int21ReadAndWriteOnTheConsole) {
    pc::headless().reset();
    static char text[] = "one\r\ntwo";
    EXPECT_EQ(dos_handle(0x40, 1, text, 8), 8);
    EXPECT_EQ(pc::headless().screen_text(0, 0, 1, 3), "one \ntwo ");

    pc::headless().text("typed\r");
    static char in[16];
    // INT 21h hands over the line end as CR LF, where read() gave a single LF. "typed" is thus 7
    // bytes, taken as 4 and then 3.
    EXPECT_EQ(dos_handle(0x3F, 0, in, 4), 4) << "CON's line in parts";
    EXPECT_EQ(dos_handle(0x3F, 0, in + 4, 12), 3);
    EXPECT_EQ(std::string(in, 7), "typed\r\n");
    // The echo starts where the written "two" ended, and the Enter moves the cursor to the next
    // line.
    EXPECT_EQ(pc::headless().row_text(1).substr(0, 9), "twotyped ");
    EXPECT_EQ(pc::headless().cursor(), std::make_pair(2, 0));

    EXPECT_EQ(dos_handle(0x40, 999, text, 3), -6) << "a handle not open";
    EXPECT_EQ(dos_handle(0x3F, 999, in, 3), -6);

    // Redirected, the bytes go out as they are: the first five of the text, with its own CR LF.
    pc::headless().set_stdout_console(false);
    EXPECT_EQ(dos_handle(0x40, 1, text, 5), 5);
    EXPECT_EQ(pc::headless().stdout_text(), "one\r\n");
}

TEST(DosConsoleHandles, Int21EndsTheProgramWithItsCode) {
    EXPECT_EXIT(
        {
            union REGS r;
            r.x.ax = 0x4C07;
            intdos(&r, &r);
        },
        ::testing::ExitedWithCode(7), "");
}

// DOS's console output puts a Tab's spaces up to the next column of eight
// (printf, 02h, 09h, a write to CON); the direct output (06h), the BIOS
// teletype and cputs show the character itself.
TEST(DosConsoleHandles, TabGoesToTheNextStopOfEightOnDosOutputOnly) {
    struct Way {
        const char* what;
        void (*write)();
        const char* row;  // from column 1, after "ab\tc" at column 3
    };
    // Function 09h stops at the dollar sign and does not show it; the handle write takes a count
    // of 4 instead.
    static char dollar[] = "ab\tc$";
    static char bytes[] = "ab\tc";
    const Way ways[] = {
        {"printf", [] { zfdos_printf("ab\tc"); }, "  ab    c"},
        {"02h",
         [] {
             for (char ch : std::string("ab\tc")) {
                 union REGS r;
                 r.h.ah = 0x02, r.h.dl = static_cast<unsigned char>(ch);
                 intdos(&r, &r);
             }
         },
         "  ab    c"},
        {"09h",
         [] {
             union REGS r;
             struct SREGS s;
             s.ds = static_cast<unsigned short>(FP_SEG(dollar));
             r.x.dx = static_cast<unsigned short>(FP_OFF(dollar));
             r.h.ah = 0x09;
             intdosx(&r, &r, &s);
         },
         "  ab    c"},
        {"write to CON", [] { (void)dos_handle(0x40, 1, bytes, 4); }, "  ab    c"},
        {"06h",
         [] {
             for (char ch : std::string("ab\tc")) {
                 union REGS r;
                 r.h.ah = 0x06, r.h.dl = static_cast<unsigned char>(ch);
                 intdos(&r, &r);
             }
         },
         "  ab\tc"},
        {"cputs", [] { cputs("ab\tc"); }, "  ab\tc"},
    };
    for (const Way& w : ways) {
        pc::headless().reset();
        // From column 3, "ab" ends at column 4. The next stop is column 9, so an expanded Tab is
        // four spaces and "c" lands in column 9.
        gotoxy(3, 1);
        w.write();
        std::string row;
        for (int c = 0; c < 9; ++c) row += static_cast<char>(pc::headless().cell(0, c).ch);
        // Just the length of the expected text is compared, because an unexpanded Tab takes one
        // cell and the row is then six characters, not nine.
        EXPECT_EQ(row.substr(0, std::strlen(w.row)), w.row) << w.what;
    }
    // A Tab at column 79 ends the line there.
    pc::headless().reset();
    gotoxy(79, 1);
    zfdos_printf("\tx");
    EXPECT_EQ(pc::headless().cursor(), std::make_pair(1, 1));
    EXPECT_EQ(pc::headless().cell(1, 0).ch, 'x');
}

}  // namespace
