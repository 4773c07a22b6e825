/*
 *  HEXVIEW.C   look at any file in hex and ASCII
 *
 *  usage:  HEXVIEW file
 *
 *  PgDn/PgUp a screen, Up/Down a line, Home/End the ends, Esc leaves.
 *  Writes the screen itself: it is much faster than printf.
 */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <io.h>
#include <fcntl.h>
#include <bios.h>
#include <dos.h>

/* Pages through a file by reading just the part on show and writing characters and colours
   straight into text memory. The main loop calls show, which seeks to top and repaints, then takes
   a key that may move top. top stays a multiple of 16 from 0 to last, so each row begins on a
   16-byte boundary. Rows 0 and 23 are painted once; show repaints the others. */
#define ROWS    22          /* lines of 16 bytes on a screen */
#define PAGE    (ROWS * 16)

#define K_ESC   0x01        /* scan codes */
#define K_HOME  0x47
#define K_UP    0x48
#define K_PGUP  0x49
#define K_END   0x4F
#define K_DOWN  0x50
#define K_PGDN  0x51

#define TITLE   0x70
#define OFFS    0x0E
#define HEX     0x07
#define ASCII   0x0A
#define LINE    0x1F

char far *scr = (char far *)0xB8000000L;

char *hexd = "0123456789ABCDEF";
unsigned char buf[PAGE];
long size, top;
int fd;

void at(row, col, s, attr)
int row, col, attr;
char *s;
{
    char far *p = scr + row * 160 + col * 2;

    while (*s) {
        *p++ = *s++;
        *p++ = attr;
    }
}

void clear(row, attr)
int row, attr;
{
    char far *p = scr + row * 160;
    int i;

    for (i = 0; i < 80; i++) {
        *p++ = ' ';
        *p++ = attr;
    }
}

/* straight to the 6845, the BIOS is slow */
void cursor(on)
int on;
{
    outportb(0x3D4, 10);
    /* Register 10 holds the cursor's first scan line; bit 5, 0x20, hides it. */
    outportb(0x3D5, on ? 6 : 0x20);
}

void show()
{
    char line[81], num[12];
    int n, r, i, c;
    char far *p;

    lseek(fd, top, SEEK_SET);
    n = read(fd, buf, PAGE);
    if (n < 0)
        n = 0;
    for (r = 0; r < ROWS; r++) {
        /* Rows beyond the data are cleared too, so nothing of an earlier screen stays. */
        clear(r + 1, HEX);
        if (r * 16 >= n)
            continue;
        sprintf(line, "%08lX", top + r * 16);
        at(r + 1, 0, line, OFFS);
        p = scr + (r + 1) * 160 + 10 * 2;
        for (i = 0; i < 16; i++) {
            if (r * 16 + i < n) {
                c = buf[r * 16 + i];
                p[0] = hexd[c >> 4];
                p[2] = hexd[c & 15];
                p[1] = p[3] = HEX;
                /* and the character itself, dots for the controls */
                scr[(r + 1) * 160 + (62 + i) * 2] = c < 32 ? '.' : c;
                scr[(r + 1) * 160 + (62 + i) * 2 + 1] = ASCII;
            }
            /* Three cells a byte, two digits and a blank, with one more blank after the eighth:
               byte 8 starts at column 35. */
            p += i == 7 ? 8 : 6;
        }
    }
    clear(24, LINE);
    at(24, 1, "Offset", LINE);
    ltoa(top, num, 10);
    at(24, 8, num, LINE);
    at(24, 20, "of", LINE);
    ltoa(size, num, 10);
    at(24, 23, num, LINE);
    itoa((int)(top / PAGE) + 1, num, 10);
    at(24, 40, "Screen", LINE);
    at(24, 47, num, LINE);
    at(24, 58, "PgUp PgDn Home End Esc", LINE);
}

int main(argc, argv)
int argc;
char *argv[];
{
    int key, scan;
    long last;
    union REGS r;

    if (argc < 2) {
        printf("usage: HEXVIEW file\n");
        exit(1);
    }
    /* Binary mode, or CR LF pairs and Ctrl-Z would upset the offsets. */
    fd = open(argv[1], O_RDONLY | O_BINARY);
    if (fd < 0) {
        printf("HEXVIEW: cannot open %s\n", argv[1]);
        exit(2);
    }
    size = filelength(fd);
    /* Start of the last line, then back 21 lines so that it lands on the bottom row. A file of
       1000 bytes gives 992, then 656; one of 100 bytes gives 96, then 0. */
    last = size > 0 ? (size - 1) / 16 * 16 : 0;
    last = last >= PAGE - 16 ? last - (PAGE - 16) : 0;

    cursor(0);
    clear(0, TITLE);
    at(0, 1, "HEXVIEW", TITLE);
    at(0, 10, strupr(argv[1]), TITLE);
    clear(23, HEX);
    top = 0;
    for (;;) {
        show();
        key = bioskey(0);
        scan = key >> 8;
        if (scan == K_ESC)
            break;
        switch (scan) {
        case K_PGDN:
            /* A step that would pass last stops there: with last at 656, PgDn goes 0, 352, 656. */
            if (top + PAGE <= last)
                top += PAGE;
            else
                top = last;
            break;
        case K_PGUP:
            top = top > PAGE ? top - PAGE : 0;
            break;
        case K_DOWN:
            if (top < last)
                top += 16;
            break;
        case K_UP:
            if (top > 0)
                top -= 16;
            break;
        case K_HOME:
            top = 0;
            break;
        case K_END:
            top = last;
            break;
        default:
            putchar(7);
        }
    }
    close(fd);
    cursor(1);
    /* A BIOS scroll by 0 lines blanks the window, here up to row 24 (0x18), column 79 (0x4F). The
       sign-off has to come after it. */
    r.x.ax = 0x0600;        /* clear it all */
    r.h.bh = 0x07;
    r.x.cx = 0;
    r.x.dx = 0x184F;
    int86(0x10, &r, &r);
    r.h.ah = 2;             /* the cursor under the sign-off */
    r.h.bh = 0;
    r.x.dx = 0x0100;
    int86(0x10, &r, &r);
    at(0, 0, "HEXVIEW 1.2  public domain", 0x07);
    return 0;
}
