/* A clock kept by the timer tick's handler while the program waits in
 * getch, written straight into video memory, Ctrl-C caught by a break
 * handler instead of ending the program, and the time of day set. */
#include <conio.h>
#include <dos.h>
#include <stdio.h>

static void interrupt (*old_tick)(void);
static void interrupt (*old_break)(void);
static volatile unsigned ticks;
static volatile int breaks;

static void show(int col, const char *text)
{
    unsigned short far *cell = (unsigned short far *)MK_FP(0xB800, 0);
    for (; *text; ++text, ++col)
        cell[col] = 0x1E00 | (unsigned char)*text;
}

static void interrupt tick(void)
{
    char text[32];
    ++ticks;
    sprintf(text, "T%05u %05u", ticks / 18, ticks);
    show(68, text);
    old_tick();
}

static void interrupt on_break(void)
{
    char text[16];
    ++breaks;
    sprintf(text, "Break %d", breaks);
    show(40, text);
}

int main(void)
{
    struct time noon = {0, 12, 0, 0}; /* minute, hour, hundredths, second */
    struct time t;
    int key;

    settime(&noon);
    clrscr();
    old_tick = getvect(0x1C);
    old_break = getvect(0x23);
    setvect(0x1C, tick);
    setvect(0x23, on_break);
    gotoxy(1, 3);
    cprintf("Waiting; q ends.");
    while ((key = getch()) != 'q') {
        gotoxy(1, 5);
        cprintf("key %d, breaks %d", key, breaks);
    }
    setvect(0x1C, old_tick);
    setvect(0x23, old_break);
    gettime(&t);
    gotoxy(1, 7);
    cprintf("breaks %d at %02d:%02d:%02d.%02d", breaks, t.ti_hour, t.ti_min, t.ti_sec,
            t.ti_hund);
    getch();
    return 0;
}
