/*
 *  PICKFILE.C   choose a file from a list
 *
 *  usage:  PICKFILE [pattern]        (default *.*)
 *
 *  Lists the files that match in a window that scrolls through the BIOS,
 *  Up/Down move, Enter prints the chosen name (for a batch file:
 *  PICKFILE *.TXT > CHOICE), Esc prints nothing.  Directories are shown
 *  in brackets.
 */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <conio.h>
#include <dos.h>
#include <dir.h>

#define TOP     4       /* the list's rows on the screen, 0-based */
#define BOTTOM  19
#define LEFT    10
#define RIGHT   69
/* Both end rows count: 19 - 4 + 1 = 16 files are visible at once. */
#define HIGH    (BOTTOM - TOP + 1)
#define NORM    0x1B
#define BAR     0x3F
#define MAXF    200

struct entry {
    char name[13];
    char attrib;
    long size;
    unsigned date, time;
} files[MAXF];
int nfiles;

/* All the helpers share this, and int86() writes the results back into it, so each helper loads
   every register its call needs rather than relying on old values. */
union REGS r;

void locate(row, col)
int row, col;
{
    r.h.ah = 2;
    r.h.bh = 0;
    r.h.dh = row;
    r.h.dl = col;
    int86(0x10, &r, &r);
}

/* n characters of attribute a at the cursor, the cursor stays */
void paint(ch, a, n)
int ch, a, n;
{
    r.h.ah = 9;
    r.h.al = ch;
    r.h.bh = 0;
    r.h.bl = a;
    r.x.cx = n;
    int86(0x10, &r, &r);
}

void scroll(up, lines, attr)
int up, lines, attr;
{
    /* A count of 0 blanks the whole list area in attr; a count of 1 moves it one row and fills the
       row that opens up with attr. */
    r.h.ah = up ? 6 : 7;
    r.h.al = lines;
    r.h.bh = attr;
    r.h.ch = TOP;
    r.h.cl = LEFT;
    r.h.dh = BOTTOM;
    r.h.dl = RIGHT;
    int86(0x10, &r, &r);
}

void text(row, col, s, attr)
int row, col, attr;
char *s;
{
    /* paint() leaves the cursor where it is, so it has to be placed again for each character. */
    while (*s) {
        locate(row, col++);
        paint(*s++, attr, 1);
    }
}

/* Draws file i on the given screen row. The packed date holds the year from 1980, the month and
   the day in 7, 4 and 5 bits: 0x1374 gives 9, 11 and 20, shown as 11-20-1989. */
void line(i, row, attr)
int i, row, attr;
{
    char buf[80];
    struct entry *f = &files[i];

    if (f->attrib & _A_SUBDIR)
        sprintf(buf, " [%s]", f->name);
    else
        sprintf(buf, " %-12s %9ld  %02d-%02d-%04d %2d:%02d", f->name, f->size,
                (f->date >> 5) & 15, f->date & 31, (f->date >> 9) + 1980,
                f->time >> 11, (f->time >> 5) & 63);
    locate(row, LEFT);
    /* Fills all 60 columns first, so that the bar spans the row and nothing of a longer old line
       remains. */
    paint(' ', attr, RIGHT - LEFT + 1);
    text(row, LEFT, buf, attr);
}

int byname(a, b)
const void *a, *b;
{
    const struct entry *x = a, *y = b;

    /* The XOR is nonzero only if exactly one of the two is a directory, and that one sorts first;
       otherwise the names decide. */
    if ((x->attrib ^ y->attrib) & _A_SUBDIR)
        return x->attrib & _A_SUBDIR ? -1 : 1;
    return strcmp(x->name, y->name);
}

int main(argc, argv)
int argc;
char **argv;
{
    struct find_t f;
    char *pattern = argc > 1 ? argv[1] : "*.*";
    char cwd[MAXPATH];
    int first, sel, k, i;
    unsigned drive;

    if (_dos_findfirst(pattern, _A_NORMAL | _A_SUBDIR, &f) != 0) {
        printf("PICKFILE: no files match %s\n", pattern);
        return 1;
    }
    do {
        /* In a do-while, continue still goes through the test below, so the search moves on to the
           next file. */
        if (strcmp(f.name, ".") == 0)
            continue;
        strcpy(files[nfiles].name, f.name);
        files[nfiles].attrib = f.attrib;
        files[nfiles].size = f.size;
        files[nfiles].date = f.wr_date;
        files[nfiles].time = f.wr_time;
        nfiles++;
    } while (nfiles < MAXF && _dos_findnext(&f) == 0);
    qsort(files, nfiles, sizeof(struct entry), byname);

    r.x.ax = 0x0003;        /* 80x25 colour, cleared */
    int86(0x10, &r, &r);
    r.h.ah = 1;
    /* This cursor shape hides the cursor, which the drawing would otherwise drag about. */
    r.x.cx = 0x2000;
    int86(0x10, &r, &r);
    _dos_getdrive(&drive);
    getcwd(cwd, MAXPATH);
    text(1, LEFT, "Directory of ", 0x0F);
    text(1, LEFT + 13, cwd, 0x0F);
    text(1, LEFT + 14 + strlen(cwd), pattern, 0x0F);
    locate(TOP - 1, LEFT);
    paint(0xC4, 0x07, RIGHT - LEFT + 1);
    locate(BOTTOM + 1, LEFT);
    paint(0xC4, 0x07, RIGHT - LEFT + 1);
    /* The path is already on the screen, so its buffer is used again here. Drives count from 1, so
       3 gives C. */
    sprintf(cwd, "%d file%s, drive %c:", nfiles, nfiles == 1 ? "" : "s", 'A' + drive - 1);
    text(BOTTOM + 2, LEFT, cwd, 0x07);
    scroll(1, 0, NORM);
    for (i = 0; i < nfiles && i < HIGH; i++)
        line(i, TOP + i, i ? NORM : BAR);

    /* first is the file on the top row, and sel stays within the 16 rows from it, so its row is
       always TOP + sel - first. */
    first = sel = 0;
    for (;;) {
        k = getch();
        if (k == 27) {
            sel = -1;
            break;
        }
        if (k == 13)
            break;
        if (k != 0)
            continue;
        k = getch();
        if (k == 0x50 && sel < nfiles - 1) {        /* down */
            /* The bar comes off before any scroll, or its colour would move with the row. Down
               from file 15 with first = 0: the list scrolls, first becomes 1, and file 16 is drawn
               on row 4 + 16 - 1 = 19. */
            line(sel, TOP + sel - first, NORM);
            sel++;
            if (sel - first >= HIGH) {
                scroll(1, 1, NORM);
                first++;
            }
            line(sel, TOP + sel - first, BAR);
        } else if (k == 0x48 && sel > 0) {          /* up */
            line(sel, TOP + sel - first, NORM);
            sel--;
            if (sel < first) {
                scroll(0, 1, NORM);
                first--;
            }
            line(sel, TOP + sel - first, BAR);
        }
    }
    /* Setting the mode again clears the list and brings the cursor back before the name is
       printed. */
    r.x.ax = 0x0003;
    int86(0x10, &r, &r);
    if (sel >= 0)
        printf("%s\n", files[sel].name);
    /* A batch file can tell the endings apart: 0 for a choice, 2 for Esc, 1 when nothing matched. */
    return sel >= 0 ? 0 : 2;
}
