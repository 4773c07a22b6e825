/* Both the DOS headers and the library's bare names: the program has
 * said which meaning the names the two share take. */
#ifdef ZF_TEST_DOS_FIRST
#include <conio.h>
#include <dos.h>
#include <zenfold/compat.h>
#else
#include <zenfold/compat.h>
#include <conio.h>
#include <dos.h>
#endif

int with_library(void);
int with_library(void) {
    int w = wopen(0, 0, 4, 20, 1);
#ifdef ZF_DOS_NAMES
    struct date d;
    gotoxy(10, 5); /* column, row */
    delay(500);    /* milliseconds */
    getdate(&d);
    zf_gotoxy(5, 10);
    return zf_delay(50) + w + d.da_year;
#else
    int day, month, year;
    gotoxy(5, 10); /* row, column */
    getdate(&day, &month, &year);
    zfdos_gotoxy(10, 5);
    zfdos_delay(500);
    return delay(50) + w + day;
#endif
}
