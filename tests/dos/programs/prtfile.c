/*
 *  PRTFILE.C   print a text file with a heading and page numbers
 *
 *      PRTFILE file [/N]       /N numbers the lines
 *
 *  Checks the printer first, shows how far it has got, and ends each
 *  page with a form feed.  Tabs are expanded to every 8th column.
 */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <conio.h>
#include <bios.h>

#define LINES   60          /* printed lines on a page */
#define BAR     50

int printer_ok(void)
{
    int st;

    /* The top two bits of the equipment word count the printers. */
    if ((biosequip() >> 14) == 0) { printf("No printer installed\n"); return 0; }
    st = biosprint(2, 0, 0);
    /* Several status bits can be set together, so the order of these tests decides which message
       is shown. */
    if (st & 0x20) { printf("Printer out of paper\n"); return 0; }
    if (st & 0x08) { printf("Printer I/O error\n"); return 0; }
    if (st & 0x01) { printf("Printer timed out\n"); return 0; }
    if (!(st & 0x10)) { printf("Printer off line\n"); return 0; }
    return 1;
}

void prline(char *s)
{
    int col = 0;

    while (*s && *s != '\n') {
        if (*s == '\t') {
            do { biosprint(0, ' ', 0); col++; } while (col % 8);
        } else {
            biosprint(0, *s, 0);
            col++;
        }
        s++;
    }
    biosprint(0, '\r', 0);
    biosprint(0, '\n', 0);
}

int main(int argc, char *argv[])
{
    FILE *fp;
    char line[256];
    long size, done = 0;
    /* onpage starts as if a page were full, so the first line read brings out the first heading. */
    int number = 0, lineno = 0, page = 0, onpage = LINES;
    int shown = 0, i;

    if (argc < 2) {
        printf("usage:\tPRTFILE file [/N]\n\t/N\tnumber the lines\n");
        return 1;
    }
    if (argc > 2 && (strcmp(argv[2], "/N") == 0 || strcmp(argv[2], "/n") == 0))
        number = 1;
    if ((fp = fopen(argv[1], "r")) == NULL) {
        printf("PRTFILE: cannot open %s\n", argv[1]);
        return 2;
    }
    fseek(fp, 0L, SEEK_END);
    size = ftell(fp);
    rewind(fp);
    /* Checked before the screen is cleared, so the reason stays visible. */
    if (!printer_ok()) {
        fclose(fp);
        return 3;
    }
    strupr(argv[1]);

    clrscr();
    gotoxy(25, 5);
    printf("Printing %s", argv[1]);
    gotoxy(15, 10);
    for (i = 0; i < BAR; i++) putch(176);

    while (fgets(line, sizeof line, fp) != NULL) {
        if (onpage == LINES) {
            /* No form feed before page 1, which would waste a sheet. */
            if (page > 0) biosprint(0, '\f', 0);
            page++;
            fprintf(stdprn, "%-60s Page %d\r\n\r\n", argv[1], page);
            onpage = 0;
        }
        lineno++;
        if (number) fprintf(stdprn, "%4d  ", lineno);
        prline(line);
        onpage++;
        done += strlen(line);
        /* Draws only the cells still owed: 1000 bytes of 4000 make 1000 * 50 / 4000 = 12. One long
           line in a small file may add several at once. An empty size is replaced by 1 to avoid
           dividing by zero. */
        while (shown < (int)(done * BAR / (size ? size : 1))) {
            gotoxy(15 + shown, 10);
            putch(219);
            shown++;
        }
        gotoxy(67, 10);
        printf("%3ld%%", done * 100 / (size ? size : 1));
        /* getch() runs only if a key is waiting, so printing never stops for it; keys other than
           Esc are dropped. */
        if (kbhit() && getch() == 27) {
            fprintf(stdprn, "\r\n*** cancelled ***\r\n");
            break;
        }
    }
    /* Ejects the last page, after a cancel too. */
    biosprint(0, '\f', 0);
    fclose(fp);
    gotoxy(15, 13);
    printf("%d lines, %d page%s.  Press a key", lineno, page, page == 1 ? "" : "s");
    getch();
    clrscr();
    return 0;
}
