/* An old program shelling out: a screen of its own, a note on stderr,
 * system() running a command that talks to the user on the real terminal,
 * then its screen and keys back. */
#include <conio.h>
#include <dos.h>
#include <stdio.h>
#include <stdlib.h>

int main(void)
{
    char far *video = (char far *)MK_FP(0xB800, 0);
    int status, key, i;

    textattr(0x1E);
    clrscr();
    for (i = 0; i < 80; i++) {
        video[i * 2] = (char)0xCD; /* a double line across the top */
        video[i * 2 + 1] = 0x1F;
    }
    gotoxy(3, 3);
    cprintf("SHELL ESCAPE  processor: %s", system(NULL) ? "yes" : "no");
    textattr(0x4F);
    gotoxy(3, 5);
    cprintf("Press a key to run the command.");
    video[(24 * 80 + 79) * 2] = 'Z'; /* the last cell */
    video[(24 * 80 + 79) * 2 + 1] = 0x2E;
    fprintf(stderr, "early-note\n");
    getch();
    status = system("echo child-says-hello; read line; echo \"child-read-[$line]\"");
    fprintf(stderr, "late-note\n");
    key = getch();
    textattr(0x1E);
    gotoxy(3, 7);
    cprintf("status %d, then key %c", status, key);
    getch();
    return 0;
}
