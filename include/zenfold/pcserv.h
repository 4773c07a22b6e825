// PC services: speaker, clock and calendar, printer and string helpers.
#pragma once

// Exported from the shared library, which hides everything else.
#pragma GCC visibility push(default)

namespace zf {

// Speaker. Frequencies in hundredths of a hertz, durations in milliseconds.
void sound(long frequency, long duration);
// Frequency 0 loads nothing: no divisor means silence.
void speakerfreq(long frequency);
void speakeron();
// Before any speakeron: clears the gate bits 0 and 1 and keeps bits 2-7.
void speakeroff();
void toneflush();
unsigned tonecount();
void tonetick();

// Clock, delay, date and time.
void getdate(int* day, int* month, int* year);
void gettime(int* hour, int* minute, int* second, int* hundredths);
long timer();
// Returns the key that ended the wait, or -1. An extended key is taken
// whole (its scan code too) and returned as 0.
int delay(int hundredths);
int leapyear(int year);
int monthdays(int month, int year);
int datevalid(int month, int day, int year);
int datecheck(int month, int day, int year);
long daynumber(int month, int day, int year);
unsigned datediff(int m1, int d1, int y1, int m2, int d2, int y2);
int dateyday(int month, int day, int year);
void ydaydate(int year, int yday, int* month, int* day);
unsigned datedays(int month, int day, int year);
int daysdate(unsigned count, int* month, int* day, int* year);

// Printer output and string helpers.
void lputc(int ch);
void lputs(const char* s);
void lprintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
void prtscreen();
char* strcenter(const char* source, char* destination, int width);
int strtrim(const char* source, char* destination);

}  // namespace zf

#pragma GCC visibility pop
