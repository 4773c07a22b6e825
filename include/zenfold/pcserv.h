// PC services: speaker, clock and calendar, printer and string helpers. The
// rules of threads, failure and buffer sizes are zenfold(7)'s THE CONTRACT.
// Pointer arguments marked nonnull must not be null.
#pragma once

// Exported from the shared library, which hides everything else.
#pragma GCC visibility push(default)

namespace zf {

// Speaker. Frequencies in hundredths of a hertz, durations in milliseconds.
// Plays a tone for a time (0 a rest); a key ends it and is taken.
void sound(long frequency, long duration);
// Sets the pitch without sounding it. Frequency 0 loads nothing: no divisor
// means silence.
void speakerfreq(long frequency);
// Sounds the speaker until speakeroff.
void speakeron();
// Silences the speaker. Before any speakeron: clears the gate bits 0 and 1
// and keeps bits 2-7.
void speakeroff();
// Empties the tone queue and silences the speaker.
void toneflush();
// The tones waiting in the queue, 0 to 128.
unsigned tonecount();
// Plays the queue one clock tick on.
void tonetick();

// Clock, delay, date and time. Delays in hundredths of a second.
// Stores today's day, month and year, in that order.
void getdate(int* day, int* month, int* year) __attribute__((nonnull(1, 2, 3)));
// Stores the time of day.
void gettime(int* hour, int* minute, int* second, int* hundredths)
    __attribute__((nonnull(1, 2, 3, 4)));
// Clock ticks since the previous call, or since midnight on the first.
long timer();
// Returns the key that ended the wait, or -1. An extended key is taken
// whole (its scan code too) and returned as 0.
int delay(int hundredths);
// 1 for a leap year, else 0.
int leapyear(int year);
// The days of a month, or 0 for no month.
int monthdays(int month, int year);
// 1 when the date exists, else 0.
int datevalid(int month, int day, int year);
// 1 when the date exists within 1900 to 2050, else 0.
int datecheck(int month, int day, int year);
// A serial day number, for subtracting.
long daynumber(int month, int day, int year);
// The days between two dates, without sign, in 16 bits.
unsigned datediff(int m1, int d1, int y1, int m2, int d2, int y2);
// The day of the year, or 0.
int dateyday(int month, int day, int year);
// Turns a day of the year into a month and day; a bad one stores nothing.
void ydaydate(int year, int yday, int* month, int* day) __attribute__((nonnull(3, 4)));
// Days since 31 December 1899, or 0.
unsigned datedays(int month, int day, int year);
// The date of such a count: 1, or 0 with nothing stored.
int daysdate(unsigned count, int* month, int* day, int* year) __attribute__((nonnull(2, 3, 4)));

// Printer output and string helpers.
// Prints one byte.
void lputc(int ch);
// Prints a string, a CR after each LF.
void lputs(const char* s) __attribute__((nonnull(1)));
// Formats as printf and prints the first 199 characters.
void lprintf(const char* format, ...) __attribute__((format(printf, 1, 2), nonnull(1)));
// Prints the text screen.
void prtscreen();
// Centres source in width blanks: the NUL at destination's end.
char* strcenter(const char* source, char* destination, int width) __attribute__((nonnull(1, 2)));
// Copies source without its white ends (in place too): the length.
int strtrim(const char* source, char* destination) __attribute__((nonnull(1, 2)));

}  // namespace zf

#pragma GCC visibility pop
