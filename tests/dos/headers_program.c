/* An old program's includes, as it has them, through one include
 * directory: every header and every routine name resolves, and far,
 * near and huge vanish whichever header came first. */
#include <bios.h>

static char far* first_far;

#include <alloc.h>
#include <conio.h>
#include <dir.h>
#include <dos.h>
#include <fcntl.h>
#include <io.h>
#include <mem.h>
#include <process.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>

int headers_program(void);
int headers_program(void) {
    union REGS r;
    struct SREGS s;
    struct ffblk f;
    struct find_t t;
    struct date d;
    struct time tm;
    struct text_info ti;
    char buffer[20];
    char* copy = strdup("x");
    char far* big;
    unsigned char near* video = (unsigned char near*)MK_FP(0xB800, 0);
    int huge* words = (int huge*)MK_FP(0x40, 0x1A);
    first_far = (char far*)video;
    r.x.ax = 0x0F00;
    int86(0x10, &r, &r);
    segread(&s);
    int86x(0x10, &r, &r, &s);
    gettextinfo(&ti);
    getdate(&d);
    gettime(&tm);
    gotoxy(1, 1);
    delay(1);
    sound(440);
    nosound();
    _AX = 0;
    geninterrupt(0x10);
    outportb(0x61, inportb(0x61));
    free(copy);
    big = (char far*)farmalloc(70000UL); /* more than a segment */
    if (big && farcoreleft() > 0 && coreleft() > 0) big[69999] = 0;
    farfree(big);
    {
        struct stat st;
        struct dfree df;
        FILE* fp = fopen("C:\\X.TXT", "r");
        if (fp) fclose(fp);
        getdfree(0, &df);
        fnsplit("C:\\X.TXT", NULL, NULL, buffer, NULL);
        if (stat(buffer, &st) == 0 && access(buffer, 0) == 0) (void)tmpnam(NULL);
    }
    return findfirst("*.*", &f, FA_DIREC) + (int)_dos_findfirst("*.*", _A_NORMAL, &t) + bioskey(1) +
           stricmp(itoa(1, buffer, 10), "1") + (int)_lrotl(1UL, 1) + random(2) +
           (O_TEXT != O_BINARY) + (int)*words + (int)strlen(first_far)
#ifndef __cplusplus
           + max(1, 2) /* a C-only macro, as it was */
#endif
        ;
}
