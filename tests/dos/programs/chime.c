/*
 *  CHIME.C   desk clock with an alarm
 *
 *      1-9   ring in that many seconds      M   play the tune now
 *      B     beep                           Esc leave
 *
 *  The bottom line shows the date and the state of the lock keys.
 */
#include <stdio.h>
#include <conio.h>
#include <dos.h>
#include <bios.h>

/* Draws a clock in text mode and polls keyboard and time in one loop. Between keys it redraws time
   and status once a second and compares the time with alarm_at, which the digit keys set and
   ringing clears. Tunes and beeps block the loop, so the clock stands still while they sound. */
#define ESC 27

/* Pairs of hertz and milliseconds; a frequency of 0 ends the tune. */
int tune[][2] = {
    { 262, 150 }, { 330, 150 }, { 392, 150 }, { 523, 300 }, { 0, 0 }
};

char *days[] = { "Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat" };

long alarm_at = -1L;        /* seconds since midnight, -1 none */
int rings = 0;

void play(void)
{
    int i;

    for (i = 0; tune[i][0]; i++) {
        sound(tune[i][0]);
        delay(tune[i][1]);
        nosound();
        delay(30);
    }
}

/* straight to the timer, the way the BIOS beeps */
void beep(unsigned hz, int ms)
{
    unsigned div = (unsigned)(1193180L / hz);
    unsigned char old;

    /* 0xB6 sets channel 2 to a square wave and has it expect the low byte first, so these three
       writes must stay in order. For 880 Hz div is 1355, 0x054B, sent as 0x4B then 0x05. */
    outportb(0x43, 0xB6);
    outportb(0x42, div & 0xFF);
    outportb(0x42, div >> 8);
    old = inportb(0x61);
    /* Bits 0 and 1 gate the timer and join it to the speaker; the port's other bits have other
       uses and are kept. */
    outportb(0x61, old | 3);
    delay(ms);
    outportb(0x61, old & 0xFC);
}

void show_time(struct time *t)
{
    textattr(0x0E);
    gotoxy(33, 10);
    cprintf("%02d:%02d:%02d", t->ti_hour, t->ti_min, t->ti_sec);
}

void show_status(void)
{
    struct date d;
    int shift;

    getdate(&d);
    shift = bioskey(2);
    textattr(0x70);
    gotoxy(1, 25);
    cprintf(" %02d-%02d-%04d  %s  %s  %s  %s  %s ", d.da_mon, d.da_day, d.da_year,
            shift & 0x80 ? "INS" : "   ",
            shift & 0x40 ? "CAPS" : "    ",
            shift & 0x20 ? "NUM" : "   ",
            shift & 0x10 ? "SCRL" : "    ",
            shift & 0x03 ? "SHIFT" : "     ");
    clreol();
}

void show_alarm(void)
{
    textattr(0x07);
    gotoxy(28, 13);
    if (alarm_at < 0)
        cprintf("no alarm set");
    else
        cprintf("alarm at %02ld:%02ld:%02ld", alarm_at / 3600,
                alarm_at / 60 % 60, alarm_at % 60);
    clreol();
}

long seconds(struct time *t)
{
    /* The L makes the product long: from 10:00 on, 36000 would overflow a 16-bit int. */
    return t->ti_hour * 3600L + t->ti_min * 60 + t->ti_sec;
}

int main()
{
    struct time t;
    int last = -1, ch;

    clrscr();
    _setcursortype(_NOCURSOR);
    textattr(0x0F);
    gotoxy(36, 7);
    cputs("CHIME");
    show_alarm();
    textattr(0x07);
    gotoxy(14, 20);
    cputs("1-9 alarm in seconds   M tune   B beep   Esc leave");
    for (;;) {
        while (!kbhit()) {
            gettime(&t);
            if (t.ti_sec != last) {
                last = t.ti_sec;
                show_time(&t);
                show_status();
                if (alarm_at >= 0 && seconds(&t) >= alarm_at) {
                    /* Cleared before the tune, so that one alarm rings once. */
                    alarm_at = -1;
                    show_alarm();
                    textattr(0x8C);
                    gotoxy(35, 15);
                    cputs("WAKE UP");
                    play();
                    rings++;
                }
            }
        }
        ch = getch();
        if (ch == 0) {
            /* A 0 announces an extended key; its second byte must be taken, or it would pass for a
               key of its own. */
            getch();
            show_status();      /* Ins changes the bottom line */
            continue;
        }
        if (ch == ESC) break;
        if (ch >= '1' && ch <= '9') {
            gettime(&t);
            alarm_at = (seconds(&t) + ch - '0') % 86400L;
            textattr(0x07);
            gotoxy(35, 15);
            clreol();
            show_alarm();
        } else if (ch == 'm' || ch == 'M') {
            play();
        } else if (ch == 'b' || ch == 'B') {
            beep(880, 200);
        }
    }
    nosound();
    _setcursortype(_NORMALCURSOR);
    textattr(0x07);
    clrscr();
    printf("CHIME: the alarm rang %d time%s\n", rings, rings == 1 ? "" : "s");
    return 0;
}
