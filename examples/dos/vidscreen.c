/* VIDSCREEN: a title screen written straight into video memory through a
 * far pointer, the way fast programs of the time drew: a double-line box,
 * a row of every colour attribute, and a shadow. Any key ends it. */
#include <conio.h>
#include <dos.h>

#define ATTR(fg, bg) (((bg) << 4) | (fg))

static unsigned char far *screen;

static void put(int row, int col, int ch, int attr)
{
    unsigned char far *cell = screen + (row * 80 + col) * 2;
    cell[0] = (unsigned char)ch;
    cell[1] = (unsigned char)attr;
}

static void put_string(int row, int col, const char *s, int attr)
{
    while (*s)
        put(row, col++, *s++, attr);
}

static void box(int top, int left, int bottom, int right, int attr)
{
    int i;
    for (i = left + 1; i < right; i++) {
        put(top, i, 0xCD, attr);
        put(bottom, i, 0xCD, attr);
    }
    for (i = top + 1; i < bottom; i++) {
        put(i, left, 0xBA, attr);
        put(i, right, 0xBA, attr);
    }
    put(top, left, 0xC9, attr);
    put(top, right, 0xBB, attr);
    put(bottom, left, 0xC8, attr);
    put(bottom, right, 0xBC, attr);
}

/* The shadow: the cells' own characters, dark grey on black. */
static void shadow(int top, int left, int bottom, int right)
{
    int i;
    for (i = top + 1; i <= bottom + 1; i++) {
        screen[(i * 80 + right + 1) * 2 + 1] = ATTR(DARKGRAY, BLACK);
        screen[(i * 80 + right + 2) * 2 + 1] = ATTR(DARKGRAY, BLACK);
    }
    for (i = left + 2; i <= right + 2; i++)
        screen[((bottom + 1) * 80 + i) * 2 + 1] = ATTR(DARKGRAY, BLACK);
}

int main(void)
{
    union REGS r;
    int row, col, mono, key;

    r.h.ah = 0x0F; /* current video mode */
    int86(0x10, &r, &r);
    mono = r.h.al == 7;
    screen = (unsigned char far *)MK_FP(mono ? 0xB000 : 0xB800, 0);

    for (row = 0; row < 25; row++)
        for (col = 0; col < 80; col++)
            put(row, col, 0xB1, mono ? ATTR(LIGHTGRAY, BLACK) : ATTR(BLUE, BLACK));

    for (row = 6; row <= 16; row++)
        for (col = 15; col <= 64; col++)
            put(row, col, ' ', ATTR(WHITE, BLUE));
    box(6, 15, 16, 64, ATTR(YELLOW, BLUE));
    shadow(6, 15, 16, 64);
    put_string(6, 33, " VIDSCREEN ", ATTR(BLUE, LIGHTGRAY));
    put_string(8, 20, "Every cell of this screen went straight", ATTR(WHITE, BLUE));
    put_string(9, 20, "into video memory through a far pointer.", ATTR(WHITE, BLUE));
    put_string(11, 20, "The sixteen colours:", ATTR(LIGHTCYAN, BLUE));
    for (col = 0; col < 16; col++) {
        put(12, 20 + col * 2, 0xDB, ATTR(col, BLUE));
        put(12, 21 + col * 2, 0xDB, ATTR(col, BLUE));
    }
    put_string(14, 27, "Press any key to leave", ATTR(YELLOW + BLINK, BLUE));

    _setcursortype(_NOCURSOR);
    key = getch();
    if (key == 0)
        getch(); /* the scan code of an extended key */

    _setcursortype(_NORMALCURSOR);
    textattr(ATTR(LIGHTGRAY, BLACK));
    clrscr();
    return 0;
}
