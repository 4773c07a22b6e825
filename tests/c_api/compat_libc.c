/* With the C library's names left out, a program has the wide-character
 * wprintf and POSIX getdate and the library's other routines by their bare
 * names. */
#define _GNU_SOURCE 1
#include <time.h>
#include <wchar.h>
#define ZF_COMPAT_NO_LIBC_NAMES
#include <zenfold/compat.h>

int with_libc(void);
int with_libc(void) {
    int day, month, year, w = wopen(0, 0, 4, 20, 1);
    zf_wprintf(w, "%d", 1);
    zf_getdate(&day, &month, &year);
    beep();
    wmove(w, 2);
    return wprintf(L"%d", day) + (getdate("1990-01-02") != NULL);
}
