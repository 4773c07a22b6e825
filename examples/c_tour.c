/* The library from plain C: two overlapping windows, a field, a menu and a
 * printed line. The line goes to the emulated PC's printer: the file
 * zenfold-printer.txt, or where ZENFOLD_PRINTER says. */
#include <stdlib.h>
#include <zenfold/c.h>

int main(void) {
    static const char* const sizes[] = {"Small", "Medium", "Large"};
    char name[32] = "";
    int back, front, menu, size = -1;
    int cursor = zf_cursave();

    zf_scrsave();
    zf_cls();
    zf_wdefcolor(0x1F, 0x1E);
    back = zf_wopen(2, 4, 12, 48, 1);
    zf_wtitle(back, " Back ", 0);
    zf_wputs(back, "This window lies underneath.\n");
    zf_wprintf(back, "It was opened first, as window %d.", back);

    zf_wdefcolor(0x2F, 0x2E);
    front = zf_wopen(7, 28, 17, 72, 2);
    zf_wtitle(front, " Front ", 0);
    zf_wmessage(front, " Plain C ", 2);
    zf_wputs(front, "This one overlaps it.");
    zf_wputat(front, 2, 0, "Your name:");
    free(zf_wgets(front, 2, 11, 20, name)); /* name holds it; the copy is not needed */

    zf_pmcolor(0x70, 0x70, 0x0F);
    menu = zf_pmopen(10, 10, " Size ", 3, sizes, 1);
    if (menu >= 0) {
        size = zf_pmrun(menu);
        zf_pmclose(menu);
    }

    if (size >= 0) {
        zf_lprintf("%s chose %s.\n", name, sizes[size]);
        zf_wputat(front, 4, 0, "Printed one line. A key ends.");
    } else {
        zf_wputat(front, 4, 0, "Nothing chosen. A key ends.");
    }
    zf_delay(3000);

    zf_wcloseall();
    zf_scrrestore();
    zf_currestore(cursor);
    return 0;
}
