/* With curses' names left out, a program has curses' beep, wmove and lines
 * and the library's other routines by their bare names. */
#include <curses.h>
#define ZF_COMPAT_NO_CURSES_NAMES
#include <zenfold/compat.h>

int with_curses(WINDOW* screen);
int with_curses(WINDOW* screen) {
    int w = wopen(0, 0, 4, 20, 1);
    wprintf(w, "%d", 1);
    zf_beep();
    zf_wmove(w, 2);
    zf_hline(3, 0, 10, 1);
    return beep() + wmove(screen, 1, 1) + whline(screen, '-', 3) +
           wborder(screen, 0, 0, 0, 0, 0, 0, 0, 0);
}
