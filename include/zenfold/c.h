/* The Zenfold library for C programs: every routine of namespace zf under a
 * zf_ prefix, with C linkage and the same arguments and results. It is
 * C99 (or C++11): its check macros are variadic.
 *
 * The library is C++ inside: the shared library brings the C++ runtime
 * with it; a program linking the archive adds it, as the CMake package's
 * static form and `pkg-config --libs --static zenfold` do.
 *
 * What a caller can rely on (zenfold(7), THE CONTRACT, says the same):
 *
 * One thread. The windows, menus, cursor slots, fields, tone queue and the
 * emulated PC under them are tables of the library's own, with no locks:
 * call every routine from one thread. No routine may be called from a
 * signal handler; set a flag there and act on it outside. A menu's idle
 * function (zf_pmidle) is called on that thread, from inside zf_pmrun, and
 * may call the library.
 *
 * Failure is a result: -1 for a handle that is not open, a rectangle not
 * on the screen, a full table or Esc; 0 or 1 where a routine says; NULL
 * from zf_wgets and zf_wgetsd when the heap has no room. Each routine's
 * page tells its own. No C++ exception reaches the caller: should one
 * arise inside a routine (a headless host's key script that ran dry, say),
 * the program writes "zenfold: " and the reason to standard error and
 * exits with status 1. The terminal host ends the program the same way,
 * one line and status 1, when it cannot start (no terminal, a bad setting
 * in the environment) or the terminal goes away.
 *
 * Ownership. What a caller passes in stays the caller's and is read during
 * the call only; the library copies what it keeps (a menu's option texts,
 * until zf_pmclose). zf_wgets and zf_wgetsd return a copy from the heap for
 * the caller to free(). The library owns every window's saved image
 * (released by zf_wclose) and the one copy zf_scrsave keeps (released by
 * zf_scrrestore or the next zf_scrsave). A find-data block is the caller's;
 * the library keeps the matches of the last 256 searches itself, so a
 * search needs no closing. Pointer arguments marked ZF_NONNULL must not be
 * NULL; the others say what NULL means.
 *
 * The largest a routine writes into a caller's buffer:
 *   zf_wgets, zf_wgetsr   min(width, 79) + 1 bytes, the text and its NUL;
 *   zf_wedit              that, or the default's first 79 and the NUL when
 *                         the default is longer: at most 80 bytes;
 *   zf_wgetsd             min(width, 79) + 1, or strlen(deflt) + 1 when
 *                         Enter takes the default, which is copied whole;
 *   zf_strcenter          the larger of width and strlen(source) + 1, and
 *                         the NUL;
 *   zf_strtrim            strlen(source) + 1;
 *   zf_vsave              (bottom - top + 1) * (right - left + 1) * 2 bytes,
 *                         4000 for the whole screen; zf_vretrace count bytes;
 *   zf_dirfirst/next      the 43-byte zf_FindData block.
 * Formatted output is cut: zf_wprintf at 79 characters, zf_lprintf at 199.
 *
 * At exit. The terminal host, started by the first routine that touches
 * the machine, registers with atexit(): at exit it finishes a WAV capture,
 * flushes standard output and the printer, puts the terminal back as it
 * found it and says on standard error where printed output went. It also
 * handles SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE and the crash signals
 * (but not one already ignored): the terminal is put back, a WAV capture
 * finished, and the signal then ends the program as it would have, through
 * a handler the program set before the library started. A handler set
 * later takes the signal from the library. Windows left open are not
 * closed; the emulated screen ends with the program. */
#ifndef ZENFOLD_C_H
#define ZENFOLD_C_H

#include <stdarg.h>

#include "zenfold/version.h"

/* Exported from the shared library, which hides everything else. */
#if defined(__GNUC__)
#pragma GCC visibility push(default)
#endif

/* What the compiler can check at each call: printf formats, pointer
 * arguments that must not be NULL (counted from 1), and results that must
 * not be dropped. */
#if defined(__GNUC__)
#define ZF_PRINTF_LIKE(f, a) __attribute__((__format__(__printf__, f, a)))
#define ZF_NONNULL(...) __attribute__((__nonnull__(__VA_ARGS__)))
#define ZF_WARN_UNUSED __attribute__((__warn_unused_result__))
#else
#define ZF_PRINTF_LIKE(f, a)
#define ZF_NONNULL(...)
#define ZF_WARN_UNUSED
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Screen and windows. Rows first, counted from 0; handles 0 to 24, -1 is
 * no window. Characters and attributes use their low byte. */

/* Video access. */
/* The video mode: 3 colour, 7 monochrome. */
int zf_vmode(void);
/* Moves the hardware cursor to a screen cell. */
void zf_gotoxy(int row, int col);
/* Writes a character at the cursor and moves it one column on. */
void zf_vputc(int ch, int attr);
/* Writes a character at the cursor, which stays. */
void zf_vcell(int ch, int attr);
/* Writes count copies of a character from the cursor on; the cursor stays. */
void zf_vfill(int ch, int attr, int count);
/* Writes a string at the cursor; control codes go to the DOS console. */
void zf_vputs(const char* s, int attr) ZF_NONNULL(1);
/* Blanks the whole screen in 07h and homes the cursor. */
void zf_cls(void);
/* The segment of video memory: B800h, or B000h in mode 7. */
unsigned zf_vseg(void);
/* Copies a screen rectangle into the caller's buffer, 2 bytes a cell. */
void zf_vsave(int top, int left, int bottom, int right, unsigned char* buffer) ZF_NONNULL(5);
/* Copies such a buffer back onto a rectangle of the same size. */
void zf_vrestore(int top, int left, int bottom, int right, const unsigned char* buffer)
    ZF_NONNULL(5);
/* Copies count bytes once the display retraces. */
void zf_vretrace(const unsigned char* source, unsigned char* destination, unsigned count)
    ZF_NONNULL(1, 2);
/* Chooses the status bit copies wait for (8, else 1); returns it. */
int zf_setretrace(int bit);
/* Switches the display off at the next retrace. */
void zf_vidoff(void);
/* Switches the display on again. */
void zf_vidon(void);
/* Makes *attr one a monochrome display can show (on one only). */
void zf_monoattr(int* attr) ZF_NONNULL(1);
/* Scrolls a rectangle through the BIOS: direction 0 up, 1 down. */
int zf_vscroll(int top, int left, int bottom, int right, int direction, int lines, int attr);
/* The same picture by copies of video memory. */
int zf_vmscroll(int top, int left, int bottom, int right, int direction, int lines, int attr);
/* Whether the windows scroll by copies (not 0) or the BIOS (0). */
int zf_setmscroll(int flag);

/* Window table and lifecycle. */
/* Sets both default attributes; -1 only returns the text one. */
int zf_setattr(int attr);
/* Sets the default text and border attributes of windows to come. */
void zf_wdefcolor(int textattr, int bordattr);
/* Sets an open window's attributes for what is written from now on. */
void zf_wsetcolor(int w, int textattr, int bordattr);
/* Opens a window, saving what it covers: its handle, or -1. */
int zf_wopen(int top, int left, int bottom, int right, int style);
/* The last inner row of a window, or -1. */
int zf_wrows(int w);
/* The last inner column of a window, or -1. */
int zf_wcols(int w);
/* Closes a window, putting back what it covered: 0, or -1. */
int zf_wclose(int w);
/* Closes every window, top first. */
void zf_wcloseall(void);
/* Draws a box on the screen; no window, nothing saved. */
void zf_drawbox(int top, int left, int bottom, int right, int style);

/* Separators and border labels. Position 1 left, 2 right, other centred. */
/* Draws a horizontal separator on the screen. */
void zf_hline(int row, int left, int right, int style);
/* Draws a vertical separator on the screen. */
void zf_vline(int col, int top, int bottom, int style);
/* Draws a separator across a window at an inner row. */
void zf_whline(int w, int row);
/* Draws a separator down a window at an inner column. */
void zf_wvline(int w, int col);
/* Draws a window's border again in a style: 1, or -1. */
int zf_wborder(int w, int style);
/* Writes a label on a window's top border. */
void zf_wtitle(int w, const char* s, int position) ZF_NONNULL(2);
/* Writes a label on a window's bottom border. */
void zf_wmessage(int w, const char* s, int position) ZF_NONNULL(2);

/* Window text output and scrolling. */
/* Sets a window's cursor, kept inside its inner area. */
void zf_wgotoxy(int w, int row, int col);
/* Writes a string at a window's cursor, wrapping and scrolling: 0, or -1. */
int zf_wputs(int w, const char* s) ZF_NONNULL(2);
/* Formats as printf and writes the first 79 characters. */
void zf_wprintf(int w, const char* format, ...) ZF_PRINTF_LIKE(2, 3) ZF_NONNULL(2);
/* zf_wprintf with a va_list. */
void zf_vwprintf(int w, const char* format, va_list args) ZF_PRINTF_LIKE(2, 0) ZF_NONNULL(2);
/* Moves a window's cursor and writes a string there: 0, or -1. */
int zf_wputat(int w, int row, int col, const char* s) ZF_NONNULL(4);
/* Writes one character, no control codes, no wrapping. */
void zf_wputch(int w, int ch);
/* Scrolls a window's scrolling region: direction 0 up, 1 down. */
void zf_wscroll(int w, int direction, int lines);
/* Blanks a window's scrolling region and homes its cursor. */
void zf_wcls(int w);
/* Moves a window's cursor to the start of its scrolling region. */
void zf_whome(int w);
/* Sets a window's scrolling region to inner rows top to bottom. */
void zf_wsetscroll(int w, int top, int bottom);
/* Inserts count blank lines at a row: 0, or -1. */
int zf_winsert(int w, int row, int count);
/* Deletes count lines at a row: 0, or -1. */
int zf_wdelete(int w, int row, int count);
/* Blanks a row and puts the cursor at its start: 0, or -1. */
int zf_wblank(int w, int row);
/* Writes a string centred on a window's row: 0, or -1. */
int zf_wcenter(int w, int row, const char* s) ZF_NONNULL(3);
/* Sets a window's attributes to attr and writes a string: 0, or -1. */
int zf_wcputs(int w, const char* s, int attr) ZF_NONNULL(2);
/* Writes a string centred on a screen row, outside any window. */
void zf_center(int row, const char* s, int attr) ZF_NONNULL(2);

/* Stacking and movement. Directions: 1 up, 2 right, 3 down, 4 left. */
/* Brings a window to the top: 1, or -1. */
int zf_wactivate(int w);
/* Moves a window one cell, not past the screen's edge. */
void zf_wmove(int w, int direction);
/* Moves a window's top left corner to a screen cell. */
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
/* Sets the error beep's frequency and length. */
void zf_setbeep(long frequency, long duration);
/* Sounds the error beep; a key typed during it is taken. */
void zf_beep(void);
/* Sets the fields' attribute; -1 changes nothing. Returns the one in force. */
int zf_fldattr(int attr);
/* Sets the fields' fill character; -1 changes nothing. Returns the one in force. */
int zf_fldchar(int ch);
/* Asks for Y or N: 1 yes, 0 no. */
int zf_wgetyn(int w, int row, int col);
/* The same, with Enter taking deflt (returned as passed). */
int zf_wgetynd(int w, int row, int col, int deflt);

/* Input fields. Integer results are 16-bit: the digits 40000 give -25536. */
/* Draws an empty field. */
void zf_wfield(int w, int row, int col, int width);
/* Adds a scan code that ends zf_wedit (up to 100); 0 empties the table. */
void zf_fldexit(int key);
/* Reads a whole number into *value and returns it. */
int zf_wgetint(int w, int row, int col, int width, int* value) ZF_NONNULL(5);
/* The same, Enter on an empty field giving deflt. */
int zf_wgetintd(int w, int row, int col, int width, int* value, int deflt) ZF_NONNULL(5);
/* Reads until the number is low to high. */
int zf_wgetintr(int w, int row, int col, int width, int* value, int low, int high) ZF_NONNULL(5);
/* The same, with a default. */
int zf_wgetintrd(int w, int row, int col, int width, int* value, int low, int high, int deflt)
    ZF_NONNULL(5);
/* Reads text into dest; returns a heap copy for the caller to free, NULL
 * when the heap is exhausted. */
char* zf_wgets(int w, int row, int col, int width, char* dest) ZF_WARN_UNUSED ZF_NONNULL(5);
/* The same, Enter taking deflt, which may be dest itself; free the copy. */
char* zf_wgetsd(int w, int row, int col, int width, char* dest, const char* deflt) ZF_WARN_UNUSED
    ZF_NONNULL(5, 6);
/* Edits deflt (dest may be it) into dest: 1 Enter, 27 Esc, or the exit key. */
int zf_wedit(int w, int row, int col, int width, char* dest, const char* deflt) ZF_NONNULL(5, 6);
/* Edits from empty until dest holds some text. */
void zf_wgetsr(int w, int row, int col, int width, char* dest) ZF_NONNULL(5);

/* Pick-list pop-up: -1 with nothing drawn when count is below 1 or the
 * list cannot be on the screen. */
/* The chosen string's index, or -1 for Esc; a NULL or empty title shows none. */
int zf_popup(int top, int left, int count, const char* const* strings, const char* title,
             int border) ZF_NONNULL(4);
/* Sets the pick list's normal and highlight attributes. */
void zf_popcolor(int normal, int highlight);

/* Cursor and whole-screen services. zenfold keeps ten cursor slots,
 * zenfold_demo one position (see zenfold/input.h). */
/* Sets the cursor's scan lines; bit 5 of start hides it. */
void zf_setcursor(int start, int end);
/* The usual underline cursor. */
void zf_curnormal(void);
/* Hides the cursor. */
void zf_curoff(void);
/* Stores the hardware cursor's row and column. */
void zf_getxy(int* row, int* col) ZF_NONNULL(1, 2);
/* Keeps the cursor's position: a slot (or -1), or the packed position. */
int zf_cursave(void);
/* Puts the cursor back from a slot (or position) zf_cursave gave. */
void zf_currestore(int slot);
/* Keeps one copy of the whole screen, replacing an earlier one. */
void zf_scrsave(void);
/* Puts the kept copy back and releases it; nothing without one. */
void zf_scrrestore(void);

/* Pop-up menus: up to 8 menus of up to 15 options. */
/* What a menu calls while it waits for a key: a clock, say. */
typedef void (*zf_IdleFunction)(void);

/* Sets the text, border and highlight attributes of menus to come. */
void zf_pmcolor(int text, int border, int highlight);
/* Called once before each key a menu reads; NULL removes it. */
void zf_pmidle(zf_IdleFunction function);
/* Opens a menu, copying its options: its number, or -1. A NULL title shows none. */
int zf_pmopen(int top, int left, const char* title, int count, const char* const* options,
              int border) ZF_NONNULL(5);
/* The chosen option, or -1 for Esc; -1 at once for a menu that is not
 * open, which zf_pmclose leaves alone, or has no option to choose. */
int zf_pmrun(int menu);
/* Closes a menu, putting back what it covered. */
void zf_pmclose(int menu);

/* PC services. Frequencies in hundredths of a hertz, durations in
 * milliseconds, delays in hundredths of a second. */

/* Speaker. */
/* Plays a tone for a time (0 a rest); a key ends it and is taken. */
void zf_sound(long frequency, long duration);
/* Sets the pitch without sounding it; 0 sets nothing. */
void zf_speakerfreq(long frequency);
/* Sounds the speaker until zf_speakeroff. */
void zf_speakeron(void);
/* Silences the speaker. */
void zf_speakeroff(void);
/* Empties the tone queue and silences the speaker. */
void zf_toneflush(void);
/* The tones waiting in the queue, 0 to 128. */
unsigned zf_tonecount(void);
/* Plays the queue one clock tick on. */
void zf_tonetick(void);

/* Clock, delay, date and time. */
/* Stores today's day, month and year, in that order. */
void zf_getdate(int* day, int* month, int* year) ZF_NONNULL(1, 2, 3);
/* Stores the time of day. */
void zf_gettime(int* hour, int* minute, int* second, int* hundredths) ZF_NONNULL(1, 2, 3, 4);
/* Clock ticks since the previous call, or since midnight on the first. */
long zf_timer(void);
/* The key that ended the wait, or -1; an extended key is taken whole and
 * returned as 0. */
int zf_delay(int hundredths);
/* 1 for a leap year, else 0. */
int zf_leapyear(int year);
/* The days of a month, or 0 for no month. */
int zf_monthdays(int month, int year);
/* 1 when the date exists, else 0. */
int zf_datevalid(int month, int day, int year);
/* 1 when the date exists within 1900 to 2050, else 0. */
int zf_datecheck(int month, int day, int year);
/* A serial day number, for subtracting. */
long zf_daynumber(int month, int day, int year);
/* The days between two dates, without sign, in 16 bits. */
unsigned zf_datediff(int m1, int d1, int y1, int m2, int d2, int y2);
/* The day of the year, or 0. */
int zf_dateyday(int month, int day, int year);
/* Turns a day of the year into a month and day; a bad one stores nothing. */
void zf_ydaydate(int year, int yday, int* month, int* day) ZF_NONNULL(3, 4);
/* Days since 31 December 1899, or 0. */
unsigned zf_datedays(int month, int day, int year);
/* The date of such a count: 1, or 0 with nothing stored. */
int zf_daysdate(unsigned count, int* month, int* day, int* year) ZF_NONNULL(2, 3, 4);

/* Printer output and string helpers. */
/* Prints one byte. */
void zf_lputc(int ch);
/* Prints a string, a CR after each LF. */
void zf_lputs(const char* s) ZF_NONNULL(1);
/* Formats as printf and prints the first 199 characters. */
void zf_lprintf(const char* format, ...) ZF_PRINTF_LIKE(1, 2) ZF_NONNULL(1);
/* zf_lprintf with a va_list. */
void zf_vlprintf(const char* format, va_list args) ZF_PRINTF_LIKE(1, 0) ZF_NONNULL(1);
/* Prints the text screen. */
void zf_prtscreen(void);
/* Centres source in width blanks: the NUL at destination's end. */
char* zf_strcenter(const char* source, char* destination, int width) ZF_NONNULL(1, 2);
/* Copies source without its white ends (in place too): the length. */
int zf_strtrim(const char* source, char* destination) ZF_NONNULL(1, 2);

/* Directory services. */

/* The DOS find-data block: 21 bytes of search state, attribute, time, date,
 * size, and at offset 30 the NUL-terminated 8.3 name. */
typedef struct zf_FindData {
    unsigned char bytes[43];
} zf_FindData;

/* The found file's name inside a block. */
static inline ZF_NONNULL(1) const char* zf_findname(const zf_FindData* block) {
    return (const char*)(block->bytes + 30);
}

/* The current drive, 0 for A:. */
int zf_getdrive(void);
/* Starts a search into the caller's block: 0 found, else the DOS error. */
int zf_dirfirst(const char* dir, zf_FindData* block, const char* pattern, int attr)
    ZF_NONNULL(1, 2, 3);
/* The next match of the block's search: 0 found, 18 no more. Reads block only. */
int zf_dirnext(const char* dir, zf_FindData* block, const char* pattern, int attr) ZF_NONNULL(2);
/* Lists the matches in a window, a page at a time. */
void zf_wdir(const char* dir, const char* pattern) ZF_NONNULL(1, 2);

#ifdef __cplusplus
}
#endif

#if defined(__GNUC__)
#pragma GCC visibility pop
#endif

#endif
