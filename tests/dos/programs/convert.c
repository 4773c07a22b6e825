/*
 *  CONVERT.C   number bases with the mouse
 *
 *  Click the digits on the pad (or type them), click a base to enter
 *  numbers in it; the value is shown in all four.  Needs a Microsoft
 *  compatible mouse driver, works from the keyboard without one.
 */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <conio.h>
#include <dos.h>

#define PADROW  12      /* first row of the pad, 1-based */
#define PADCOL  8

int mouse;              /* buttons, 0 = no driver */
int base = 10;
unsigned long value;

char *keys[4] = { "789FE", "456DC", "123BA", "0<#Q " };
int bases[4] = { 10, 16, 8, 2 };
char *basename[4] = { "DEC", "HEX", "OCT", "BIN" };

void mouseon()
{
    if (mouse) {
        _AX = 1;
        geninterrupt(0x33);
    }
}

void mouseoff()
{
    if (mouse) {
        _AX = 2;
        geninterrupt(0x33);
    }
}

void showvalue()
{
    char buf[40];
    int i;

    mouseoff();
    for (i = 0; i < 4; i++) {
        gotoxy(8, 4 + i);
        textattr(bases[i] == base ? 0x1E : 0x17);
        cprintf(" %s ", basename[i]);
        textattr(0x07);
        cprintf("  ");
        ultoa(value, buf, bases[i]);
        clreol();
        gotoxy(16, 4 + i);
        printf("%s", buf);
    }
    gotoxy(8, 9);
    textcolor(LIGHTGRAY);
    cprintf("%lu bytes is %lu.%lu K", value, value / 1024, value % 1024 * 10 / 1024);
    clreol();
    mouseon();
}

void drawpad()
{
    int r, c;

    for (r = 0; r < 4; r++)
        for (c = 0; c < 5; c++) {
            gotoxy(PADCOL + c * 6, PADROW + r * 2);
            textattr(0x70);
            switch (keys[r][c]) {
            case '<': cputs(" BS "); break;
            case '#': cputs(" CL "); break;
            case 'Q': cputs("QUIT"); break;
            case ' ': textattr(0x07); cputs("    "); break;
            default:  cprintf(" %c  ", keys[r][c]);
            }
        }
    textattr(0x07);
}

/* one key, from the pad or the keyboard; 0 = nothing */
void press(k)
int k;
{
    int d;

    if (k == 8 || k == '<')
        value /= base;
    else if (k == '#' || k == 'c' - 'a' + 1)
        value = 0;
    else {
        if (k >= 'a' && k <= 'f')
            k -= 'a' - 'A';
        d = k >= 'A' ? k - 'A' + 10 : k - '0';
        if (d >= 0 && d < base)
            value = value * base + d;
        else
            putch(7);
    }
    showvalue();
}

/* what is under the mouse at text column x, row y (0-based) */
int clicked(x, y)
int x, y;
{
    int r, c, i;

    for (i = 0; i < 4; i++)
        if (y == 3 + i && x >= 7 && x <= 11) {
            base = bases[i];
            showvalue();
            return 0;
        }
    if (y < PADROW - 1 || (y - (PADROW - 1)) % 2)
        return 0;
    r = (y - (PADROW - 1)) / 2;
    c = (x - (PADCOL - 1)) / 6;
    if (r > 3 || x < PADCOL - 1 || c > 4 || (x - (PADCOL - 1)) % 6 > 3)
        return 0;
    return keys[r][c] == ' ' ? 0 : keys[r][c];
}

int main()
{
    int k, b, was = 0;

    directvideo = 1;
    textmode(C80);
    textattr(0x07);
    clrscr();
    _wscroll = 0;           /* the help line fills the last row */
    gotoxy(1, 25);
    textattr(0x30);
    cprintf(" %-79s", "Digits and A-F type, Backspace takes one back, Esc leaves");
    _wscroll = 1;
    _AX = 0;
    geninterrupt(0x33);
    if (_AX == 0xFFFF)
        mouse = _BX;
    gotoxy(1, 1);
    textattr(0x4F);
    cprintf("  NUMBER BASE CONVERTER                                              v1.2 ");
    textattr(0x07);
    gotoxy(8, 22);
    printf("Click a base to type in it");
    gotoxy(8, 23);
    if (mouse)
        printf("Mouse: %d buttons", mouse);
    else
        printf("No mouse: use the keys");
    if (mouse) {
        gotoxy(20, 12);
        printf("Click the left button to begin");
        mouseon();
        do {
            _AX = 3;
            geninterrupt(0x33);
        } while (!(_BX & 1));
        do {                /* and let it go */
            _AX = 3;
            geninterrupt(0x33);
        } while (_BX & 1);
        mouseoff();
        gotoxy(20, 12);
        clreol();
    }
    drawpad();
    showvalue();
    mouseon();
    for (;;) {
        k = 0;
        if (mouse) {
            _AX = 3;
            geninterrupt(0x33);
            b = _BX;
            if ((b & 1) && !(was & 1))
                k = clicked(_CX >> 3, _DX >> 3);
            was = b;
        }
        if (kbhit()) {
            k = getch();
            if (k == 0) {
                getch();
                k = 0;
            } else if (k == 27)
                k = 'Q';
        }
        if (k == 'Q' || k == 'q')
            break;
        if (k)
            press(k);
    }
    mouseoff();
    textattr(0x07);
    clrscr();
    printf("%lu decimal = %lX hex\n", value, value);
    return 0;
}
