/*
 *  LAUNCH.C   a menu for the hard disk
 *
 *  Draws its box straight into the screen buffer, moves a bar with the
 *  arrow keys and gives back the number of the choice as ERRORLEVEL for
 *  the batch file that started it:
 *
 *      :again
 *      LAUNCH
 *      IF ERRORLEVEL 3 GOTO games ...
 *
 *  Keys typed ahead while the menu comes up are thrown away, so that a
 *  user leaning on Enter does not start something by mistake.
 */
#include <stdio.h>
#include <string.h>
#include <stdlib.h>
#include <conio.h>
#include <dos.h>

/* the keyboard buffer's head and tail in the BIOS data area
 * (ZENFOLD: was unsigned far *, a 16-bit word only where int is 16 bits) */
#define KB_HEAD (*(unsigned short far *)MK_FP(0x40, 0x1A))
#define KB_TAIL (*(unsigned short far *)MK_FP(0x40, 0x1C))

#define UP      0x4800
#define DOWN    0x5000
#define HOME    0x4700
#define END     0x4F00
#define ENTER   0x0D
#define ESC     0x1B

#define BACK    0x17    /* light grey on blue */
#define FRAME   0x1F
#define ITEM    0x1E
#define BAR     0x70
#define STATUS  0x30
#define ASK     0x4F

char *names[] = {
    "Word Processor",
    "Spreadsheet",
    "Communications",
    "Disk Utilities",
    "Games",
    "Exit to DOS",
    NULL
};

char *programs[] = {
    "WP.EXE", "CALC.EXE", "TERM.EXE", "DU.EXE", "GAMES.BAT", ""
};

unsigned char far *screen;
int count;

void put(row, col, ch, attr)
int row, col, ch, attr;
{
    unsigned char far *p;

    p = screen + (row * 80 + col) * 2;
    *p++ = ch;
    *p = attr;
}

void say(row, col, s, attr)
int row, col;
char *s;
int attr;
{
    while (*s)
        put(row, col++, *s++, attr);
}

void fill(row, col, n, ch, attr)
int row, col, n, ch, attr;
{
    while (n--)
        put(row, col++, ch, attr);
}

void box(top, left, bottom, right, attr)
int top, left, bottom, right, attr;
{
    int i;

    put(top, left, 0xC9, attr);
    put(top, right, 0xBB, attr);
    put(bottom, left, 0xC8, attr);
    put(bottom, right, 0xBC, attr);
    for (i = left + 1; i < right; i++) {
        put(top, i, 0xCD, attr);
        put(bottom, i, 0xCD, attr);
    }
    for (i = top + 1; i < bottom; i++) {
        put(i, left, 0xBA, attr);
        put(i, right, 0xBA, attr);
        fill(i, left + 1, right - left - 1, ' ', attr);
    }
}

void cursor(on)
int on;
{
    union REGS r;

    r.h.ah = 1;
    r.x.cx = on ? 0x0607 : 0x2000;
    int86(0x10, &r, &r);
}

/* whatever was typed before we got here goes */
void flushkeys()
{
    KB_HEAD = KB_TAIL;
}

int getkey()
{
    int c;

    c = getch();
    if (c == 0)
        return getch() << 8;
    return c;
}

void status(sel)
int sel;
{
    char buf[20];

    fill(24, 0, 80, ' ', STATUS);
    say(24, 1, "\x18\x19 Move   \x11\xD9 Start   Esc Leave", STATUS);
    sprintf(buf, "%d of %d", sel + 1, count);
    say(24, 80 - strlen(buf), buf, STATUS);    /* right up to the corner */
}

void menu(sel)
int sel;
{
    int i;

    for (i = 0; i < count; i++) {
        fill(8 + i, 26, 28, ' ', i == sel ? BAR : ITEM);
        say(8 + i, 28, names[i], i == sel ? BAR : ITEM);
    }
    status(sel);
}

int ask(sel)
int sel;
{
    char line[60], under[160];
    int c;

    sound(880);
    delay(150);
    nosound();
    while (KB_HEAD != KB_TAIL)  /* no answer before the question */
        getch();
    sprintf(line, " Start %s (%s)?  Y/N ", names[sel], programs[sel]);
    _fmemcpy((char far *)under, screen + 20 * 160, 160);
    fill(20, 0, 80, ' ', BACK);
    say(20, 40 - strlen(line) / 2, line, ASK);
    do
        c = getkey();
    while (c != 'y' && c != 'Y' && c != 'n' && c != 'N' && c != ESC);
    _fmemcpy(screen + 20 * 160, (char far *)under, 160);
    return c == 'y' || c == 'Y';
}

int main()
{
    int sel, key, mode, i;

    mode = peekb(0x40, 0x49);
    screen = (unsigned char far *)MK_FP(mode == 7 ? 0xB000 : 0xB800, 0);
    for (count = 0; names[count]; count++)
        ;

    cursor(0);
    for (i = 0; i < 25; i++)
        fill(i, 0, 80, 0xB0, BACK);
    fill(0, 0, 80, ' ', STATUS);
    say(0, 33, "HARD DISK MENU", STATUS);
    box(6, 24, 9 + count, 55, FRAME);
    say(6, 34, " Choose one ", FRAME);
    sel = 0;
    flushkeys();
    for (;;) {
        menu(sel);
        key = getkey();
        switch (key) {
        case UP:
            sel = sel ? sel - 1 : count - 1;
            break;
        case DOWN:
            sel = (sel + 1) % count;
            break;
        case HOME:
            sel = 0;
            break;
        case END:
            sel = count - 1;
            break;
        case ESC:
            sel = count - 1;
            /* fall through */
        case ENTER:
            if (sel == count - 1 || ask(sel)) {
                textattr(0x07);
                clrscr();
                cursor(1);
                if (sel == count - 1)
                    return 0;
                printf("Starting %s ...\n", programs[sel]);
                sleep(1);
                return sel + 1;
            }
            break;
        }
    }
}
