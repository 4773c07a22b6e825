/* Shows what the mouse driver reports until a key is pressed: whether
   there is a mouse, then the pointer's place and the buttons held. */
#include <zenfold/dos/conio.h>
#include <zenfold/dos/dos.h>

int main(void) {
    union REGS r;
    r.x.ax = 0;
    zfdos_int86(0x33, &r, &r);
    zfdos_cprintf("mouse %s", r.x.ax == 0xFFFF ? "yes" : "no");
    for (;;) {
        r.x.ax = 3;
        zfdos_int86(0x33, &r, &r);
        zfdos_gotoxy(1, 2);
        zfdos_cprintf("at %u,%u buttons %u.", r.x.cx, r.x.dx, r.x.bx & 7u);
        zfdos_clreol();
        if (zfdos_kbhit()) {
            zfdos_getch();
            return 0;
        }
    }
}
