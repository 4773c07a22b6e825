/*
 *  POPNOTE.C   notes on top of whatever is on the screen
 *
 *  Saves the screen it was started over and gives it back at exit, so
 *  that it can be run from a menu or a batch file without a mess.
 *  Works on the monochrome card and on the colour ones.
 *
 *      F1 help   F2 or any letter  new note   Del  drop the top note
 *      F3 move the list to the other side    Esc or Alt-X  leave
 *
 *  ERRORLEVEL is the number of notes left.
 */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <conio.h>
#include <dos.h>

#define F1      0x3B
#define F2      0x3C
#define F3      0x3D
#define DEL     0x53
#define ALT_X   0x2D
#define ESC     27

char saved[80 * 25 * 2];
int oldx, oldy;
int mono;
unsigned vseg;
int notes = 0;
int listx = 3;              /* left column of the list */

void restore(void)
{
    puttext(1, 1, 80, 25, saved);
    _setcursortype(_NORMALCURSOR);
    normvideo();
    gotoxy(oldx, oldy);
}

int video_mode(void)
{
    union REGS r;

    r.h.ah = 0x0F;
    int86(0x10, &r, &r);
    return r.h.al;
}

/* the equipment list says which card is the primary display */
int mono_card(void)
{
    union REGS r;

    int86(0x11, &r, &r);
    return (r.x.ax & 0x30) == 0x30;
}

void backdrop(void)
{
    unsigned char far *p = MK_FP(vseg, 0);
    int i;
    char title[80];

    for (i = 0; i < 80 * 25; i++) {
        p[i * 2] = 176;
        p[i * 2 + 1] = mono ? 0x07 : 0x17;
    }
    sprintf(title, " POPNOTE   mode %d   %s ", peekb(0x40, 0x49),
            mono ? "monochrome" : "colour");
    for (i = 0; title[i]; i++) {
        p[i * 2] = title[i];
        p[i * 2 + 1] = 0x70;
    }
}

void box(int l, int t, int r, int b)
{
    int i;

    window(1, 1, 80, 25);
    gotoxy(l, t);
    putch(201);
    for (i = l + 1; i < r; i++) putch(205);
    putch(187);
    for (i = t + 1; i < b; i++) {
        gotoxy(l, i);  putch(186);
        gotoxy(r, i);  putch(186);
    }
    gotoxy(l, b);
    putch(200);
    for (i = l + 1; i < r; i++) putch(205);
    putch(188);
    window(l + 1, t + 1, r - 1, b - 1);
    clrscr();
}

void help(void)
{
    char under[42 * 10 * 2];

    gettext(20, 7, 61, 16, under);
    textattr(mono ? 0x07 : 0x4E);
    box(20, 7, 61, 16);
    highvideo();
    cprintf("          POPNOTE  help\r\n\r\n");
    lowvideo();
    cprintf(" F1 this   F2 new note   Del drop\r\n");
    cprintf(" F3 move the list   Esc leave\r\n\r\n");
    textattr(BLINK | (mono ? 0x07 : 0x4F));
    cprintf("       press any key");
    getch();
    window(1, 1, 80, 25);
    puttext(20, 7, 61, 16, under);
}

void status(void)
{
    window(1, 1, 80, 25);
    textattr(mono ? 0x70 : 0x30);
    gotoxy(1, 25);
    cprintf(" %d note%s   F1 Help", notes, notes == 1 ? "" : "s");
    clreol();
}

void list_window(void)
{
    window(listx, 3, listx + 35, 22);
    textattr(mono ? 0x07 : 0x1F);
}

void new_note(void)
{
    char under[52 * 6 * 2];
    char buf[40];
    int prio = 0, ch, x, y;

    gettext(15, 10, 66, 15, under);
    textattr(mono ? 0x70 : 0x2F);
    box(15, 10, 66, 15);
    cprintf("Note: ");
    buf[0] = 30;
    cgets(buf);
    cprintf("\r\nPriority 1-9: ");
    cscanf("%d", &prio);
    while (kbhit()) getch();        /* the Enter cscanf left */
    cprintf("\r\nKeep it (Y/N)? ");
    x = wherex();
    y = wherey();
    ch = getche();
    gotoxy(x, y);
    window(1, 1, 80, 25);
    puttext(15, 10, 66, 15, under);
    if ((ch != 'y' && ch != 'Y') || buf[1] == 0)
        return;
    list_window();
    gotoxy(1, 1);
    insline();
    if (prio > 5) highvideo();
    cprintf("%d %s", prio, buf + 2);
    notes++;
    status();
}

int main(void)
{
    int ch;
    struct text_info ti;

    gettextinfo(&ti);
    oldx = ti.curx;
    oldy = ti.cury;
    gettext(1, 1, 80, 25, saved);
    atexit(restore);

    mono = mono_card() || video_mode() == 7 || peekb(0x40, 0x49) == 7;
    vseg = mono ? 0xB000 : 0xB800;
    textmode(mono ? MONO : C80);
    _setcursortype(_NOCURSOR);
    backdrop();
    list_window();
    clrscr();
    status();

    for (;;) {
        ch = getch();
        if (ch == 0) {
            ch = getch();
            if (ch == ALT_X) break;
            if (ch == F1) help();
            if (ch == F2) new_note();
            if (ch == F3) {
                movetext(listx, 3, listx + 35, 22, 81 - 36 - listx + 1, 3);
                listx = 81 - 36 - listx + 1;
            }
            if (ch == DEL && notes > 0) {
                list_window();
                gotoxy(1, 1);
                delline();
                notes--;
                status();
            }
        } else if (ch == ESC) {
            break;
        } else if (ch > ' ') {
            ungetch(ch);            /* the first letter of the note */
            new_note();
        }
    }
    return notes;
}
