/* The Zenfold library for C programs: every routine of namespace zf under a
 * zf_ prefix, with C linkage and the same arguments and results.
 *
 * The library is C++ inside: the shared library brings the C++ runtime
 * with it; a program linking the archive adds it, as the CMake package's
 * static form and `pkg-config --libs --static zenfold` do.
 *
 * No C++ exception reaches the caller. Should one arise inside a routine
 * (a headless host's key script that ran dry, say), the program writes
 * "zenfold: " and the reason to standard error and exits with status 1. */
#ifndef ZENFOLD_C_H
#define ZENFOLD_C_H

#include <stdarg.h>

/* Exported from the shared library, which hides everything else. */
#if defined(__GNUC__)
#pragma GCC visibility push(default)
#endif

#if defined(__GNUC__)
#define ZF_PRINTF_LIKE(f, a) __attribute__((__format__(__printf__, f, a)))
#else
#define ZF_PRINTF_LIKE(f, a)
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Screen and windows. Rows first, counted from 0; handles 0 to 24, -1 is
 * no window. Characters and attributes use their low byte. */

/* Video access. */
int zf_vmode(void);
void zf_gotoxy(int row, int col);
void zf_vputc(int ch, int attr);
void zf_vcell(int ch, int attr);
void zf_vfill(int ch, int attr, int count);
void zf_vputs(const char* s, int attr);
void zf_cls(void);
unsigned zf_vseg(void);
void zf_vsave(int top, int left, int bottom, int right, unsigned char* buffer);
void zf_vrestore(int top, int left, int bottom, int right, const unsigned char* buffer);
void zf_vretrace(const unsigned char* source, unsigned char* destination, unsigned count);
int zf_setretrace(int bit);
void zf_vidoff(void);
void zf_vidon(void);
void zf_monoattr(int* attr);
int zf_vscroll(int top, int left, int bottom, int right, int direction, int lines, int attr);
int zf_vmscroll(int top, int left, int bottom, int right, int direction, int lines, int attr);
int zf_setmscroll(int flag);

/* Window table and lifecycle. */
int zf_setattr(int attr);
void zf_wdefcolor(int textattr, int bordattr);
void zf_wsetcolor(int w, int textattr, int bordattr);
int zf_wopen(int top, int left, int bottom, int right, int style);
int zf_wrows(int w);
int zf_wcols(int w);
int zf_wclose(int w);
void zf_wcloseall(void);
void zf_drawbox(int top, int left, int bottom, int right, int style);

/* Separators and border labels. Position 1 left, 2 right, other centred. */
void zf_hline(int row, int left, int right, int style);
void zf_vline(int col, int top, int bottom, int style);
void zf_whline(int w, int row);
void zf_wvline(int w, int col);
int zf_wborder(int w, int style);
void zf_wtitle(int w, const char* s, int position);
void zf_wmessage(int w, const char* s, int position);

/* Window text output and scrolling. */
void zf_wgotoxy(int w, int row, int col);
int zf_wputs(int w, const char* s);
void zf_wprintf(int w, const char* format, ...) ZF_PRINTF_LIKE(2, 3);
void zf_vwprintf(int w, const char* format, va_list args) ZF_PRINTF_LIKE(2, 0);
int zf_wputat(int w, int row, int col, const char* s);
void zf_wputch(int w, int ch);
void zf_wscroll(int w, int direction, int lines);
void zf_wcls(int w);
void zf_whome(int w);
void zf_wsetscroll(int w, int top, int bottom);
int zf_winsert(int w, int row, int count);
int zf_wdelete(int w, int row, int count);
int zf_wblank(int w, int row);
int zf_wcenter(int w, int row, const char* s);
int zf_wcputs(int w, const char* s, int attr);
void zf_center(int row, const char* s, int attr);

/* Stacking and movement. Directions: 1 up, 2 right, 3 down, 4 left. */
int zf_wactivate(int w);
void zf_wmove(int w, int direction);
void zf_wjump(int w, int row, int col);

/* Keyboard input and fields. */

/* Console input without echo: a key's character, or 0 and then its scan
 * code for an extended key (F1 is 0, 59; Ctrl-Left 0, 115). */
int zf_getch(void);
/* Nonzero when a key is waiting; the key stays. */
int zf_kbhit(void);
/* The shift keys and locks: the low byte the flags of 40:17h, the high
 * byte which Ctrl and Alt and which locks are held down. */
int zf_shiftstate(void);

/* Error beep and yes/no queries. */
void zf_setbeep(long frequency, long duration);
void zf_beep(void);
int zf_fldattr(int attr);
int zf_fldchar(int ch);
int zf_wgetyn(int w, int row, int col);
int zf_wgetynd(int w, int row, int col, int deflt);

/* Input fields. Integer results are 16-bit: the digits 40000 give -25536. */
void zf_wfield(int w, int row, int col, int width);
void zf_fldexit(int key);
int zf_wgetint(int w, int row, int col, int width, int* value);
int zf_wgetintd(int w, int row, int col, int width, int* value, int deflt);
int zf_wgetintr(int w, int row, int col, int width, int* value, int low, int high);
int zf_wgetintrd(int w, int row, int col, int width, int* value, int low, int high, int deflt);
/* The returned copy is the caller's, to release with free; NULL when the
 * heap is exhausted. */
char* zf_wgets(int w, int row, int col, int width, char* dest);
char* zf_wgetsd(int w, int row, int col, int width, char* dest, const char* deflt);
int zf_wedit(int w, int row, int col, int width, char* dest, const char* deflt);
void zf_wgetsr(int w, int row, int col, int width, char* dest);

/* Pick-list pop-up: -1 with nothing drawn when count is below 1 or the
 * list cannot be on the screen. */
int zf_popup(int top, int left, int count, const char* const* strings, const char* title,
             int border);
void zf_popcolor(int normal, int highlight);

/* Cursor and whole-screen services. zenfold keeps ten cursor slots,
 * zenfold_demo one position (see zenfold/input.h). */
void zf_setcursor(int start, int end);
void zf_curnormal(void);
void zf_curoff(void);
void zf_getxy(int* row, int* col);
int zf_cursave(void);
void zf_currestore(int slot);
void zf_scrsave(void);
void zf_scrrestore(void);

/* Pop-up menus: up to 8 menus of up to 15 options. */
typedef void (*zf_IdleFunction)(void);

void zf_pmcolor(int text, int border, int highlight);
/* Called once before each key a menu reads; NULL removes it. */
void zf_pmidle(zf_IdleFunction function);
int zf_pmopen(int top, int left, const char* title, int count, const char* const* options,
              int border);
/* The chosen option, or -1 for Esc; -1 at once for a menu that is not
 * open, which zf_pmclose leaves alone, or has no option to choose. */
int zf_pmrun(int menu);
void zf_pmclose(int menu);

/* PC services. Frequencies in hundredths of a hertz, durations in
 * milliseconds, delays in hundredths of a second. */

/* Speaker. */
void zf_sound(long frequency, long duration);
void zf_speakerfreq(long frequency);
void zf_speakeron(void);
void zf_speakeroff(void);
void zf_toneflush(void);
unsigned zf_tonecount(void);
void zf_tonetick(void);

/* Clock, delay, date and time. */
void zf_getdate(int* day, int* month, int* year);
void zf_gettime(int* hour, int* minute, int* second, int* hundredths);
long zf_timer(void);
/* The key that ended the wait, or -1; an extended key is taken whole and
 * returned as 0. */
int zf_delay(int hundredths);
int zf_leapyear(int year);
int zf_monthdays(int month, int year);
int zf_datevalid(int month, int day, int year);
int zf_datecheck(int month, int day, int year);
long zf_daynumber(int month, int day, int year);
unsigned zf_datediff(int m1, int d1, int y1, int m2, int d2, int y2);
int zf_dateyday(int month, int day, int year);
void zf_ydaydate(int year, int yday, int* month, int* day);
unsigned zf_datedays(int month, int day, int year);
int zf_daysdate(unsigned count, int* month, int* day, int* year);

/* Printer output and string helpers. */
void zf_lputc(int ch);
void zf_lputs(const char* s);
void zf_lprintf(const char* format, ...) ZF_PRINTF_LIKE(1, 2);
void zf_vlprintf(const char* format, va_list args) ZF_PRINTF_LIKE(1, 0);
void zf_prtscreen(void);
char* zf_strcenter(const char* source, char* destination, int width);
int zf_strtrim(const char* source, char* destination);

/* Directory services. */

/* The DOS find-data block: 21 bytes of search state, attribute, time, date,
 * size, and at offset 30 the NUL-terminated 8.3 name. */
typedef struct zf_FindData {
    unsigned char bytes[43];
} zf_FindData;

/* The found file's name inside a block. */
static inline const char* zf_findname(const zf_FindData* block) {
    return (const char*)(block->bytes + 30);
}

int zf_getdrive(void);
int zf_dirfirst(const char* dir, zf_FindData* block, const char* pattern, int attr);
int zf_dirnext(const char* dir, zf_FindData* block, const char* pattern, int attr);
void zf_wdir(const char* dir, const char* pattern);

#ifdef __cplusplus
}
#endif

#if defined(__GNUC__)
#pragma GCC visibility pop
#endif

#endif
