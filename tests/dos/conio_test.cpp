// Console routines: a window with its own origin, 1-based and column
// first; output that wraps and scrolls inside it; the attribute calls;
// rectangles of cells; keys with extended codes and one pushed back.
#include "dos/dos_test_support.h"

namespace {

// The window is smaller than its text, so one cprintf shows both wrap and scroll. "abcde" fills
// row 1 and "fg" wraps to row 2; the first CR LF scrolls "abcde" away, the second scrolls "fg"
// away, leaving "xyz" above "last". The dots filled in beforehand show whether a cell outside the
// window was touched.
TEST(DosConio, WindowOutputWrapsAndScrollsInside) {
    pc::headless().reset();
    pc::headless().fill('.', 0x07);
    window(11, 6, 15, 7);  // 5 columns, 2 rows
    textattr(0x1E);
    clrscr();
    EXPECT_EQ(wherex(), 1);
    EXPECT_EQ(wherey(), 1);
    cprintf("abcdefg\r\nxyz\r\nlast");
    // screen_text, row_text and cursor count from 0 with the row first, while window, gotoxy and
    // at count from 1 with the column first. Window corner (11, 6) is therefore row 5, column 10
    // here.
    EXPECT_EQ(pc::headless().screen_text(5, 10, 6, 14), "xyz  \nlast ");
    EXPECT_EQ(pc::headless().row_text(4).substr(9, 7), ".......") << "above the window";
    EXPECT_EQ(pc::headless().row_text(5).substr(9, 7), ".xyz  .");
    EXPECT_EQ(at(11, 6).attr, 0x1E);
    EXPECT_EQ(wherex(), 5);
    EXPECT_EQ(wherey(), 2);

    // Window column 2, row 1 is screen column 12, row 6, which cursor() gives as the pair (5, 11).
    gotoxy(2, 1);
    EXPECT_EQ(pc::headless().cursor(), std::make_pair(5, 11)) << "column first, in the window";
    gotoxy(9, 1);  // outside: ignored
    EXPECT_EQ(pc::headless().cursor(), std::make_pair(5, 11));
    // Clearing starts at the cursor, so the "x" before it stays, and it ends at the window's right
    // edge, so the dot in column 16 stays.
    clreol();
    EXPECT_EQ(pc::headless().screen_text(5, 10, 5, 15), "x    .");
}

// The last cell of the screen written without scrolling, as old
// programs wrote their status lines.
TEST(DosConio, NoScrollWithWscrollOff) {
    pc::headless().reset();
    gotoxy(1, 1);
    cputs("top");
    _wscroll = 0;
    directvideo = 0;
    gotoxy(79, 25);
    cputs("XY");
    EXPECT_EQ(at(80, 25).ch, 'Y');
    EXPECT_EQ(pc::headless().row_text(0).substr(0, 3), "top") << "not scrolled";
    // A line feed on the bottom line does not scroll either. Z goes to column 1 of the same line,
    // and the X at column 79 stays for the last check below.
    cputs("\r\nZ");
    EXPECT_EQ(at(1, 25).ch, 'Z') << "the bottom line again";
    EXPECT_EQ(pc::headless().row_text(0).substr(0, 3), "top");
    _wscroll = 1;
    gotoxy(80, 25);
    putch('!');
    EXPECT_EQ(pc::headless().row_text(23).substr(78, 2), "X!") << "scrolled up a line";
}

TEST(DosConio, LineFeedAloneKeepsTheColumn) {
    pc::headless().reset();
    gotoxy(5, 1);
    cputs("ab\ncd");
    EXPECT_EQ(pc::headless().row_text(1).substr(0, 9), "      cd ");
}

TEST(DosConio, AttributeCalls) {
    struct Case {
        const char* what;
        void (*call)();
        int want;
    };
    const Case cases[] = {
        {"textcolor keeps the background", [] { textcolor(YELLOW); }, 0x1E},
        {"textcolor with blink", [] { textcolor(RED + BLINK); }, 0x94},
        {"textbackground keeps the foreground", [] { textbackground(RED); }, 0x47},
        {"highvideo", [] { highvideo(); }, 0x1F},
        {"lowvideo", [] { lowvideo(); }, 0x17},
        {"normvideo", [] { normvideo(); }, 0x07},
    };
    for (const auto& c : cases) {
        pc::headless().reset();
        // Each case starts from 17h, background 1 and foreground 7, so a call that disturbs the
        // other half shows. YELLOW (0Eh) gives 1Eh; RED + BLINK (84h) keeps background 1 and gives
        // 94h; RED as a background gives 47h.
        textattr(0x17);
        c.call();
        struct text_info ti;
        gettextinfo(&ti);
        EXPECT_EQ(ti.attribute, c.want) << c.what;
        // The attribute must also reach a written cell, not just be reported by gettextinfo.
        putch('x');
        EXPECT_EQ(at(1, 1).attr, c.want) << c.what;
    }
}

TEST(DosConio, LinesAndRectanglesOfCells) {
    pc::headless().reset();
    window(1, 1, 80, 25);
    textattr(0x07);
    for (int y = 1; y <= 4; ++y) {
        gotoxy(1, y);
        cprintf("line%d", y);
    }
    gotoxy(1, 2);
    insline();
    EXPECT_EQ(pc::headless().screen_text(0, 0, 4, 4), "line1\n     \nline2\nline3\nline4");
    delline();
    delline();
    EXPECT_EQ(pc::headless().screen_text(0, 0, 2, 4), "line1\nline3\nline4");

    // Two rows of five cells, each cell a character byte followed by its attribute byte, 20 bytes
    // in all.
    unsigned char cells[2 * 5 * 2];
    ASSERT_EQ(gettext(1, 1, 5, 2, cells), 1);
    EXPECT_EQ(cells[0], 'l');
    EXPECT_EQ(cells[1], 0x07);
    ASSERT_EQ(puttext(11, 11, 15, 12, cells), 1);
    EXPECT_EQ(pc::headless().screen_text(10, 10, 11, 14), "line1\nline3");
    // The target is one column right and one row down, so its first row lands on the source's
    // second row. "line3" arrives whole only if the copy does not read cells it has already
    // overwritten.
    ASSERT_EQ(movetext(11, 11, 15, 12, 12, 12), 1) << "overlapping";
    EXPECT_EQ(pc::headless().screen_text(11, 11, 12, 15), "line1\nline3");
    EXPECT_EQ(gettext(0, 1, 5, 2, cells), 0) << "outside the screen";
    // The block is five columns wide, so from column 77 it would reach column 81.
    EXPECT_EQ(movetext(76, 1, 80, 2, 77, 1), 0) << "destination off the screen";
}

TEST(DosConio, KeysExtendedPushedBackAndLines) {
    pc::headless().reset();
    pc::headless().key('a');
    // An extended key takes two getch calls: 0 first, then the scan code, here 72 for the Up
    // arrow.
    pc::headless().scan(72);
    EXPECT_TRUE(kbhit());
    EXPECT_EQ(getch(), 'a');
    EXPECT_EQ(getch(), 0);
    EXPECT_EQ(getch(), 72);
    EXPECT_EQ(ungetch('q'), 'q');
    EXPECT_EQ(ungetch('r'), EOF) << "one byte only";
    // The typed keys are all taken by now, so kbhit is answering for the pushed back byte alone.
    EXPECT_TRUE(kbhit());
    EXPECT_EQ(getche(), 'q');
    EXPECT_EQ(at(1, 1).ch, 'q');

    pc::headless().text("hello\b\bp!\r");
    // The first byte is the limit including the closing null, so 6 allows five characters. cgets
    // stores the length in the second byte and returns the text from the third. "hello" fills the
    // limit, two backspaces leave "hel", and "p!" makes "help!".
    char buffer[2 + 6 + 1] = {6};
    EXPECT_STREQ(cgets(buffer), "help!");
    EXPECT_EQ(buffer[1], 5);

    pc::headless().text("12 ab\r");
    int n = 0;
    char word[8] = {};
    EXPECT_EQ(cscanf("%d %7s", &n, word), 2);
    EXPECT_EQ(n, 12);
    EXPECT_STREQ(word, "ab");
}

TEST(DosConio, CursorShapesAndMode) {
    pc::headless().reset();
    _setcursortype(_NOCURSOR);
    EXPECT_FALSE(pc::headless().cursor_visible());
    _setcursortype(_NORMALCURSOR);
    EXPECT_TRUE(pc::headless().cursor_visible());
    window(5, 5, 10, 10);
    textattr(0x4F);
    // textmode must undo both the small window and the 4Fh attribute set just before.
    textmode(C80);
    struct text_info ti;
    gettextinfo(&ti);
    EXPECT_EQ(ti.winleft, 1);
    EXPECT_EQ(ti.winbottom, 25);
    EXPECT_EQ(ti.currmode, C80);
    EXPECT_EQ(ti.attribute, ti.normattr);
}

TEST(DosConio, FarPointerCellsReachTheScreen) {
    for (int mode : {3, 7}) {
        pc::headless().reset();
        pc::headless().set_mode(mode);
        char far* video = static_cast<char far*>(MK_FP(mode == 7 ? 0xB000 : 0xB800, 0));
        // Offset (2 * 80 + 3) * 2 is the character byte of row 3, column 4 counted from 1; the
        // attribute is the byte after it.
        video[(2 * 80 + 3) * 2] = 'Z';
        video[(2 * 80 + 3) * 2 + 1] = 0x70;
        EXPECT_EQ(at(4, 3).ch, 'Z') << mode;
        EXPECT_EQ(at(4, 3).attr, 0x70) << mode;
        pokeb(mode == 7 ? 0xB000 : 0xB800, 2, 'Y');
        EXPECT_EQ(at(2, 1).ch, 'Y') << mode;
        // The low byte of a word goes to the lower address, so 41h is the character 'A' and 1Fh
        // its attribute.
        poke(mode == 7 ? 0xB000 : 0xB800, 4, 0x1F41);
        EXPECT_EQ(at(3, 1).ch, 'A') << mode;
        EXPECT_EQ(at(3, 1).attr, 0x1F) << mode;
        putch('c');  // conio writes where the display is
        EXPECT_EQ(at(1, 1).ch, 'c') << mode;
        EXPECT_EQ(FP_SEG(video), mode == 7 ? 0xB000u : 0xB800u);
        EXPECT_EQ(FP_OFF(video + 10), 10u);
    }
}

}  // namespace

namespace {

TEST(DosConio, PrintfIsTheConsoleUnlessRedirected) {
    pc::headless().reset();
    gotoxy(3, 2);
    zfdos_printf("n=%d\n", 5);
    zfdos_puts("next");
    EXPECT_EQ(pc::headless().row_text(1).substr(0, 6), "  n=5 ");
    EXPECT_EQ(pc::headless().row_text(2).substr(0, 5), "next ") << "LF went out as CR LF";

    pc::headless().reset();
    // With standard output no longer the console, the text is captured with its LF unchanged and
    // the screen stays blank.
    pc::headless().set_stdout_console(false);
    zfdos_printf("a\n");
    zfdos_putchar('b');
    EXPECT_EQ(pc::headless().stdout_text(), "a\nb");
    EXPECT_EQ(pc::headless().row_text(0), std::string(80, ' '));
}

}  // namespace

namespace {

// A far pointer made from a number, where the process could map it.
TEST(DosConio, NumericFarPointerIsTheVideoMemory) {
    if (!zfdos_video_alias()) GTEST_SKIP() << "0xB8000000 is taken in this process";
    pc::headless().reset();
    char far* video = reinterpret_cast<char far*>(0xB8000000UL);
    // Unlike the MK_FP pointer tested above, writes through this one reach the screen only when a
    // library call picks them up, so the first check still finds a space.
    video[(24 * 80 + 79) * 2] = 'E';  // the last cell
    video[(24 * 80 + 79) * 2 + 1] = 0x00;
    video[0] = 'H';
    EXPECT_EQ(at(80, 25).ch, ' ') << "not before the next look at the keys";
    kbhit();
    EXPECT_EQ(at(80, 25).ch, 'E');
    EXPECT_EQ(at(80, 25).attr, 0x00) << "a zero the program wrote is kept";
    EXPECT_EQ(at(1, 1).ch, 'H');

    gotoxy(1, 2);
    cputs("conio");
    EXPECT_EQ(video[160], 'c') << "what the machine wrote comes back";
    EXPECT_EQ(video[0], 'H');

    // Every look at the keys shows what was written before it, the BIOS
    // keyboard routines' as much as the console's.
    struct Look {
        const char* what;
        void (*call)();
    };
    const Look looks[] = {
        {"bioskey(1)", [] { bioskey(1); }},
        {"bioskey(0)", [] { bioskey(0); }},
        {"bioskey(2)", [] { bioskey(2); }},
        {"_bios_keybrd", [] { _bios_keybrd(_NKEYBRD_READY); }},
        {"int 16h",
         [] {
             _AH = 0x01;
             geninterrupt(0x16);
         }},
        {"delay", [] { delay(1); }},
    };
    // What the program wrote before a console call is on the screen the
    // call works on: cleared, scrolled or covered with it.
    struct Change {
        const char* what;
        void (*call)();
        int x, y;  // where the cell written at row 2, column 1 is after
        char ch;   // and what it holds
    };
    const Change changes[] = {
        {"clrscr", [] { clrscr(); }, 1, 2, ' '},
        {"textmode", [] { textmode(C80); }, 1, 2, ' '},
        {"delline",
         [] {
             gotoxy(1, 1);
             delline();
         },
         1, 1, 'Q'},
        {"insline",
         [] {
             gotoxy(1, 1);
             insline();
         },
         1, 3, 'Q'},
        {"puttext", [] { puttext(1, 2, 1, 2, "R\x07"); }, 1, 2, 'R'},
        {"clreol",
         [] {
             gotoxy(1, 2);
             clreol();
         },
         1, 2, ' '},
        {"cputs",
         [] {
             window(1, 2, 80, 3);
             gotoxy(1, 2);
             cputs("\r\n");
             window(1, 1, 80, 25);
         },
         1, 2, ' '},
    };
    for (const Change& c : changes) {
        pc::headless().reset();
        video[160] = 'Q';
        video[161] = 0x07;
        c.call();
        EXPECT_EQ(at(c.x, c.y).ch, c.ch) << c.what;
        // The result is checked through the pointer too, since the call's change must come back to
        // the program's view of the memory.
        EXPECT_EQ(video[(c.y - 1) * 160 + (c.x - 1) * 2], c.ch) << c.what;
    }

    char ch = 'a';
    for (const Look& l : looks) {
        // bioskey(0) takes a key, so one is queued before each call.
        pc::headless().key('k');
        // The screen is not reset between rows, so each row writes a new letter; otherwise the
        // letter left by the row before would pass the check.
        video[(3 * 80 + 5) * 2] = ch;
        l.call();
        EXPECT_EQ(at(6, 4).ch, ch) << l.what;
        ++ch;
    }
}

}  // namespace
