/*
 *  PHONES.C   the office telephone list
 *
 *  Windows and the pick list from the window library, the status line
 *  and the beeps from the compiler's own console routines.  The list is
 *  kept in PHONES.DAT, one 40-byte record a number.
 *
 *  A adds, D deletes, Enter dials (it beeps the digits), Esc leaves.
 */
#define ZF_DOS_NAMES        /* gotoxy, delay and getch as the compiler has them */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <conio.h>
#include <dos.h>
#include <io.h>
#include <fcntl.h>
#include <zenfold/compat.h>

#define MAXREC  15
#define DATFILE "PHONES.DAT"

/* Records go to disk as raw structs, 24 + 16 = 40 bytes each, so changing either size makes an
   existing data file read back wrongly. */
struct rec {
    char name[24];
    char number[16];
} list[MAXREC];
int nrec;
/* Each entry points at the name inside the matching slot of list. show() sets the first nrec of
   them again before every key, and the pick lists in delete() and dial() rely on that. */
char *names[MAXREC];
int win;

void load()
{
    int fd;

    nrec = 0;
    fd = open(DATFILE, O_RDONLY | O_BINARY);
    if (fd < 0)
        return;
    /* The count is tested first, so read() is never handed a slot past the end of the array. A
       short record at the end is not counted: a file of 85 bytes loads as two records. */
    while (nrec < MAXREC && read(fd, &list[nrec], sizeof(struct rec)) == sizeof(struct rec))
        nrec++;
    close(fd);
}

int save()
{
    int fd, i;

    /* O_TRUNC matters after a deletion, since otherwise the old last record would stay in the file
       behind the shorter list. */
    fd = open(DATFILE, O_WRONLY | O_CREAT | O_TRUNC | O_BINARY, S_IREAD | S_IWRITE);
    if (fd < 0)
        return 0;
    for (i = 0; i < nrec; i++)
        write(fd, &list[i], sizeof(struct rec));
    close(fd);
    return 1;
}

void status(s)
char *s;
{
    gotoxy(1, 25);
    textattr(0x70);
    cprintf(" %-40s", s);
    textattr(0x07);
    clreol();
}

void show()
{
    char line[50];
    int i;

    wcls(win);
    for (i = 0; i < nrec; i++) {
        sprintf(line, "%-24s %s", list[i].name, list[i].number);
        wputat(win, i, 1, line);
        names[i] = list[i].name;
    }
    if (nrec == 0)
        wputat(win, 0, 1, "(no numbers yet: A adds one)");
    status("A Add  D Delete  Enter Dial  Esc Leave");
}

void add()
{
    int w;
    char *p;

    if (nrec == MAXREC) {
        status("The list is full");
        return;
    }
    w = wopen(8, 15, 12, 64, 1);
    wtitle(w, " New number ", 0);
    wputat(w, 0, 1, "Name:");
    wputat(w, 2, 1, "Number:");
    /* The limits 23 and 15 are one less than the sizes of the two fields. */
    p = wgets(w, 0, 10, 23, list[nrec].name);
    free(p);
    p = wgets(w, 2, 10, 15, list[nrec].number);
    free(p);
    wclose(w);
    /* nrec goes up only when a name was given; otherwise the slot stays outside the list and the
       next add uses it again. */
    if (list[nrec].name[0]) {
        nrec++;
        if (!save())
            status("Cannot write " DATFILE);
    }
}

void delete()
{
    int i;

    if (nrec == 0)
        return;
    i = popup(5, 30, nrec, (const char *const *)names, " Delete ", 1);
    if (i < 0)
        return;
    /* Closes the gap by copying downwards: with five records and i = 2, record 3 moves to 2 and 4
       to 3, then nrec becomes 4. */
    for (; i < nrec - 1; i++)
        list[i] = list[i + 1];
    nrec--;
    save();
}

void dial()
{
    int i;
    char *d, msg[50];

    if (nrec == 0)
        return;
    i = popup(5, 30, nrec, (const char *const *)names, " Dial ", 1);
    if (i < 0)
        return;
    sprintf(msg, "Dialling %s ...", list[i].number);
    status(msg);
    for (d = list[i].number; *d; d++)
        if (*d >= '0' && *d <= '9') {
            /* The pitch rises 60 Hz a digit, from 600 for 0 to 1140 for 9. Anything that is not a
               digit, such as a dash, is skipped without a pause. */
            sound(600 + (*d - '0') * 60);
            delay(60);
            nosound();
            delay(40);
        }
    status("Connected.  Any key goes back");
    getch();
}

int main()
{
    int k;

    load();
    clrscr();
    wdefcolor(0x1F, 0x1E);
    win = wopen(2, 10, 20, 69, 2);
    wtitle(win, " Telephone list ", 0);
    for (;;) {
        show();
        k = getch();
        /* Function and arrow keys arrive as a zero and then a scan code. The code must be read and
           dropped here, or F10, whose code equals the letter D, would start a deletion. */
        if (k == 0) {
            getch();
            continue;
        }
        if (k == 27)
            break;
        if (k == 'a' || k == 'A')
            add();
        else if (k == 'd' || k == 'D')
            delete();
        else if (k == '\r')
            dial();
    }
    wcloseall();
    textattr(0x07);
    clrscr();
    printf("%d numbers in %s\n", nrec, DATFILE);
    return 0;
}
