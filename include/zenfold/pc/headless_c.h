/* The headless host for C programs' tests: a machine with no terminal,
 * driven by a key script and a virtual clock, whose screen, printer,
 * speaker and standard output are read back.
 *
 * Call pc_headless_install (or any pc_headless_ routine) before the first
 * library routine; the first call installs the host with a fresh machine:
 * blank screen in 07h, cursor (0,0), mode 3, drive C: the current
 * directory, the clock at 2 January 1990, 09:00:00.00.
 *
 * A script that runs dry ends the program: when the program waits for a
 * key and the script has none left, or polls the keyboard for ten minutes
 * of program time with none left, the library routine in hand writes
 * "zenfold: " and the reason, then the screen, to standard error and the
 * program exits with status 1. No C++ exception reaches C code.
 *
 * Routines that hand back text copy it like snprintf: at most size - 1
 * bytes and a NUL into the buffer (none when size is 0), and return the
 * full length, so a result >= size means the text was cut. */
#ifndef PC_HEADLESS_C_H
#define PC_HEADLESS_C_H

#include <stddef.h>

/* Exported from the shared library, which hides everything else. */
#if defined(__GNUC__)
#pragma GCC visibility push(default)
#endif

#ifdef __cplusplus
extern "C" {
#endif

typedef struct pc_Cell {
    unsigned char ch, attr;
} pc_Cell;

/* One change of the speaker: program time in ms and the frequency in
 * hundredths of a hertz, 0 when it fell silent. */
typedef struct pc_Tone {
    long ms, frequency;
} pc_Tone;

void pc_headless_install(void);
/* A fresh machine again; the library's own state is untouched. */
void pc_headless_reset(void);

/* The key script. */
void pc_headless_key(int ascii);      /* an ordinary key */
void pc_headless_scan(int scancode);  /* an extended key: 0, then the scan code */
void pc_headless_text(const char* s); /* each byte as an ordinary key */
/* A whole keystroke, scan code << 8 | character, as INT 16h function 10h
 * gives it; console input reads the character, or 0 and the scan code. */
void pc_headless_keystroke(int word);
/* The shift keys and locks from now on, as INT 16h function 12h gives them. */
void pc_headless_shift(int state);
/* The mouse, in order with the keys: buttons 0 left, 1 right, 2 middle; a
 * wheel step is positive towards the user. */
void pc_headless_mouse_move(int row, int col);
void pc_headless_press(int row, int col, int button);
void pc_headless_release(int row, int col, int button);
void pc_headless_click(int row, int col, int button);
void pc_headless_wheel(int row, int col, int steps);
/* The next queued key arrives ms of program time after the key before it. */
void pc_headless_wait(int ms);
int pc_headless_keys_left(void);

/* The machine: set up before the library's first look. */
void pc_headless_set_mode(int mode); /* 3 or 7 */
void pc_headless_set_time(int year, int month, int day, int hour, int minute, int second,
                          int hundredths);
void pc_headless_set_drive_c(const char* directory);
/* Heap requests after `after` more succeed fail, `count` of them. */
void pc_headless_fail_allocs(int after, int count);
/* 0: standard output is redirected and kept (pc_headless_stdout_text). */
void pc_headless_set_stdout_console(int console);
long pc_headless_now_ms(void); /* program time since the start */

/* The screen. */
pc_Cell pc_headless_cell(int row, int col);
/* The 80 characters of a row, code page 437 shown as UTF-8. */
size_t pc_headless_row_text(int row, char* buffer, size_t size);
/* The whole screen as text, for failure messages. */
size_t pc_headless_dump(char* buffer, size_t size);
void pc_headless_cursor(int* row, int* col); /* as the BIOS reports it */
int pc_headless_cursor_visible(void);
void pc_headless_fill(unsigned char ch, unsigned char attr); /* the whole screen */
void pc_headless_poke(int row, int col, pc_Cell cell);
void pc_headless_vram(unsigned char screen[4000]);
int pc_headless_present_count(void); /* frames presented (video on) */

/* What went out: bytes may include NULs, so use the returned length. */
size_t pc_headless_printed(char* buffer, size_t size);      /* to the printer */
size_t pc_headless_stdout_text(char* buffer, size_t size);  /* to redirected stdout */
size_t pc_headless_console_text(char* buffer, size_t size); /* through DOS console output */
int pc_headless_bells(void);                                /* BELs the console rang */
/* Copies up to `max` speaker changes, oldest first; returns how many there are. */
size_t pc_headless_speaker_log(pc_Tone* log, size_t max);
unsigned char pc_headless_port(int port); /* 3D8h and 61h as last written */
int pc_headless_divisor(void);            /* timer channel 2's count */

/* Recordings (ZENFOLD_RECORD on the terminal host) played back: from now
 * on the program gets the recording's answers in program time; once it is
 * used up, the key script and the virtual clock take over. Call it on a
 * fresh host, before the program starts. Returns 0, or -1 when the file
 * cannot be read or is not a recording (the reason on standard error). A
 * program that then asks what the recording does not hold ends as a dry
 * script does, the message naming the call. */
int pc_headless_replay(const char* path);
/* A golden test: replays `recording` into `program` on a fresh host and
 * compares the final screen and the screens at the recording's marks with
 * the files a first run wrote in `dir` (and writes those missing). Returns
 * 0 when nothing differed, 1 when something did, with what in `why`
 * (copied as above). */
int pc_headless_golden(const char* recording, int (*program)(void), const char* dir, char* why,
                       size_t size);

#ifdef __cplusplus
}
#endif

#if defined(__GNUC__)
#pragma GCC visibility pop
#endif

#endif
