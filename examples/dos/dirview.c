/* DIRVIEW: the files of the current directory in a scrolling list, drawn
 * with BIOS video calls: int86 sets and reads the cursor, scrolls the list
 * and writes in colour; the keys come from the BIOS keyboard service; the
 * names from DOS find first and find next. Up and Down move, Esc ends. */
#include <bios.h>
#include <dir.h>
#include <dos.h>
#include <stdio.h>
#include <string.h>

#define TOP 3
#define BOTTOM 20
#define LEFT 20
#define RIGHT 59
#define MAXFILES 200

#define NORMAL 0x1F
#define BAR 0x70

static char names[MAXFILES][13];
static long sizes[MAXFILES];
static int count;

static void cursor_to(int row, int col)
{
    union REGS r;
    r.h.ah = 0x02;
    r.h.bh = 0;
    r.h.dh = (unsigned char)row;
    r.h.dl = (unsigned char)col;
    int86(0x10, &r, &r);
}

static void write_at(int row, int col, const char *s, int attr)
{
    union REGS r;
    for (; *s; s++, col++) {
        cursor_to(row, col);
        r.h.ah = 0x09; /* character and attribute at the cursor */
        r.h.al = (unsigned char)*s;
        r.h.bh = 0;
        r.h.bl = (unsigned char)attr;
        r.x.cx = 1;
        int86(0x10, &r, &r);
    }
}

/* Scrolls the list window: up > 0 lines up, < 0 down, 0 clears it. */
static void scroll_list(int up)
{
    union REGS r;
    r.h.ah = up >= 0 ? 0x06 : 0x07;
    r.h.al = (unsigned char)(up >= 0 ? up : -up);
    r.h.bh = NORMAL;
    r.h.ch = TOP;
    r.h.cl = LEFT;
    r.h.dh = BOTTOM;
    r.h.dl = RIGHT;
    int86(0x10, &r, &r);
}

static void show(int i, int row, int attr)
{
    char line[41];
    sprintf(line, " %-12s %10ld bytes         ", names[i], sizes[i]);
    line[RIGHT - LEFT + 1] = '\0';
    write_at(row, LEFT, line, attr);
}

int main(void)
{
    struct ffblk f;
    int done, first = 0, current = 0, key, scan, height = BOTTOM - TOP + 1;
    int save_row, save_col, mode;
    union REGS r;

    r.h.ah = 0x0F; /* the mode, to clear the screen with at the end */
    int86(0x10, &r, &r);
    mode = r.h.al;
    r.h.ah = 0x03; /* where the cursor was, to put it back */
    r.h.bh = 0;
    int86(0x10, &r, &r);
    save_row = r.h.dh;
    save_col = r.h.dl;

    for (done = findfirst("*.*", &f, 0); !done && count < MAXFILES; done = findnext(&f)) {
        strcpy(names[count], f.ff_name);
        sizes[count++] = f.ff_fsize;
    }

    scroll_list(0);
    write_at(TOP - 1, LEFT, "         FILES IN THIS DIRECTORY        ", BAR);
    for (key = 0; key < height && key < count; key++)
        show(key, TOP + key, key == 0 ? BAR : NORMAL);
    if (count == 0)
        write_at(TOP, LEFT, " no files", NORMAL);

    for (;;) {
        cursor_to(25, 0); /* off the screen */
        key = bioskey(0);
        scan = key >> 8;
        if ((key & 0xFF) == 27)
            break;
        if (count == 0)
            continue;
        show(current, TOP + current - first, NORMAL);
        if (scan == 0x50 && current < count - 1) { /* Down */
            if (++current - first >= height) {
                first++;
                scroll_list(1);
            }
        } else if (scan == 0x48 && current > 0) { /* Up */
            if (--current < first) {
                first--;
                scroll_list(-1);
            }
        }
        show(current, TOP + current - first, BAR);
    }

    r.h.ah = 0x00; /* the same mode again: a clear screen */
    r.h.al = (unsigned char)mode;
    int86(0x10, &r, &r);
    cursor_to(save_row, save_col);
    return 0;
}
