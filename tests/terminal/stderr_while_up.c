/* Writes to standard error while its window is up, waits for a key, writes
   again, and ends with its window still open on the screen. */
#include <stdio.h>
#include <zenfold/c.h>

int main(void) {
    int w;
    zf_wdefcolor(0x1F, 0x1E);
    w = zf_wopen(0, 0, 2, 19, 1);
    zf_wputs(w, "window up");
    fprintf(stderr, "first complaint\n");
    zf_wgetyn(w, 0, 12);
    fprintf(stderr, "second complaint\n");
    zf_gotoxy(4, 0);
    printf("left behind\n");
    return 0;
}
