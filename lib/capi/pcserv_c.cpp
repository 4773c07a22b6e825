// The speaker, clock, calendar, printer and string routines for C callers.
#include <cstdarg>
#include <cstdio>

#include "capi/guard.h"
#include "zenfold/c.h"
#include "zenfold/pcserv.h"

using zf::capi::guarded;

extern "C" {

// The units are hundredths of a hertz and milliseconds, so 440 Hz for half a second is
// zf_sound(44000, 500).
void zf_sound(long frequency, long duration) {
    guarded([&] { zf::sound(frequency, duration); });
}

void zf_speakerfreq(long frequency) {
    guarded([&] { zf::speakerfreq(frequency); });
}

void zf_speakeron() {
    guarded([&] { zf::speakeron(); });
}

void zf_speakeroff() {
    guarded([&] { zf::speakeroff(); });
}

void zf_toneflush() {
    guarded([&] { zf::toneflush(); });
}

unsigned zf_tonecount() {
    return guarded([&] { return zf::tonecount(); });
}

void zf_tonetick() {
    guarded([&] { zf::tonetick(); });
}

// The order here is day, month, year, while the calendar routines below that take a date want
// month, day, year. All are ints, so the compiler cannot catch a mix-up when one feeds the other.
void zf_getdate(int* day, int* month, int* year) {
    guarded([&] { zf::getdate(day, month, year); });
}

void zf_gettime(int* hour, int* minute, int* second, int* hundredths) {
    guarded([&] { zf::gettime(hour, minute, second, hundredths); });
}

long zf_timer() {
    return guarded([&] { return zf::timer(); });
}

// A wait of half a second is 50. Callers should compare the result with -1 and not test it for
// zero, since 0 stands for an extended key.
int zf_delay(int hundredths) {
    return guarded([&] { return zf::delay(hundredths); });
}

int zf_leapyear(int year) {
    return guarded([&] { return zf::leapyear(year); });
}

int zf_monthdays(int month, int year) {
    return guarded([&] { return zf::monthdays(month, year); });
}

int zf_datevalid(int month, int day, int year) {
    return guarded([&] { return zf::datevalid(month, day, year); });
}

int zf_datecheck(int month, int day, int year) {
    return guarded([&] { return zf::datecheck(month, day, year); });
}

long zf_daynumber(int month, int day, int year) {
    return guarded([&] { return zf::daynumber(month, day, year); });
}

// Each date is given as month, day, year. The result is unsigned, so it carries no sign to tell
// which date came first.
unsigned zf_datediff(int m1, int d1, int y1, int m2, int d2, int y2) {
    return guarded([&] { return zf::datediff(m1, d1, y1, m2, d2, y2); });
}

int zf_dateyday(int month, int day, int year) {
    return guarded([&] { return zf::dateyday(month, day, year); });
}

// The year leads and goes in by value; the month and day come back through the pointers.
void zf_ydaydate(int year, int yday, int* month, int* day) {
    guarded([&] { zf::ydaydate(year, yday, month, day); });
}

unsigned zf_datedays(int month, int day, int year) {
    return guarded([&] { return zf::datedays(month, day, year); });
}

// The date comes back as month, day, year, not in zf_getdate's order.
int zf_daysdate(unsigned count, int* month, int* day, int* year) {
    return guarded([&] { return zf::daysdate(count, month, day, year); });
}

void zf_lputc(int ch) {
    guarded([&] { zf::lputc(ch); });
}

void zf_lputs(const char* s) {
    guarded([&] { zf::lputs(s); });
}

// A C variadic function cannot hand its `...` on to another, so the arguments travel as a va_list.
// An exception in the library exits the process inside zf_vlprintf, so none can unwind past
// va_end.
void zf_lprintf(const char* format, ...) {
    va_list args;
    va_start(args, format);
    zf_vlprintf(format, args);
    va_end(args);
}

// Uses up `args`: a caller that needs the list again must va_copy it first, and va_end stays the
// caller's job.
void zf_vlprintf(const char* format, va_list args) {
    // Formatted here, printed by lprintf itself, whose shorter cut decides.
    char text[zf::capi::kFormatted];
    // At most 511 characters and the terminating null are stored, so a 600-character result keeps
    // its first 511.
    std::vsnprintf(text, sizeof text, format, args);
    // The text goes in as an argument to "%s", not as the format. A caller's "%d%%" with 50 has
    // become "50%" by now, and its percent sign must not be read as a conversion again.
    guarded([&] { zf::lprintf("%s", text); });
}
void zf_prtscreen() {
    guarded([&] { zf::prtscreen(); });
}

// `width` is the only number passed; the size of `destination` is not, so the caller must provide
// the room.
char* zf_strcenter(const char* source, char* destination, int width) {
    return guarded([&] { return zf::strcenter(source, destination, width); });
}

int zf_strtrim(const char* source, char* destination) {
    return guarded([&] { return zf::strtrim(source, destination); });
}

}  // extern "C"
