/* The library from C on the headless host: each group of <zenfold/c.h>
 * once. With the argument "dry" it waits for a key that never comes, which
 * must end the program with a message and status 1. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <zenfold/c.h>
#include <zenfold/pc/headless_c.h>

static int failures;

static void failed(const char* file, int line, const char* what) {
    static char screen[8192];
    pc_headless_dump(screen, sizeof screen);
    fprintf(stderr, "%s:%d: check failed: %s\n%s\n", file, line, what, screen);
    ++failures;
}

#define CHECK(cond)                                     \
    do {                                                \
        if (!(cond)) failed(__FILE__, __LINE__, #cond); \
    } while (0)

/* Whether the screen shows s from (row, col) on. */
static int shows(int row, int col, const char* s) {
    for (; *s != '\0'; ++s, ++col)
        if (pc_headless_cell(row, col).ch != (unsigned char)*s) return 0;
    return 1;
}

static void window_text(void) {
    char row[4 * 80 + 1], many[101];
    int w = zf_wopen(2, 5, 6, 30, 1), wide;
    CHECK(w >= 0);
    CHECK(zf_wrows(w) == 2 && zf_wcols(w) == 23);
    CHECK(pc_headless_cell(2, 5).ch == 0xDA);
    zf_wputs(w, "Hello");
    zf_wgotoxy(w, 1, 0);
    zf_wprintf(w, "%s=%d", "n", 42);
    CHECK(shows(3, 6, "Hello"));
    CHECK(shows(4, 6, "n=42"));

    /* wprintf's own cut holds for C callers too: 79 of the 100. */
    memset(many, 'x', 100);
    many[100] = '\0';
    wide = zf_wopen(10, 0, 12, 79, 0);
    zf_wprintf(wide, "%s", many);
    CHECK(pc_headless_row_text(10, row, sizeof row) == 80);
    CHECK(strspn(row, "x") == 79 && row[79] == ' ');
    /* Text copied out is cut like snprintf's, and its length told. */
    CHECK(pc_headless_row_text(10, row, 5) == 80 && strcmp(row, "xxxx") == 0);
    CHECK(pc_headless_row_text(10, NULL, 0) == 80);
    CHECK(pc_headless_cell(11, 0).ch == ' ');

    zf_wclose(wide);
    zf_wclose(w);
    CHECK(pc_headless_cell(2, 5).ch == ' ' && pc_headless_cell(3, 6).ch == ' ');
}

static void field_keys(void) {
    char dest[20];
    char* copy;
    int value = 0, w = zf_wopen(5, 5, 9, 40, 1);
    pc_headless_text("abc\r");
    copy = zf_wgets(w, 0, 0, 10, dest);
    CHECK(strcmp(dest, "abc") == 0);
    CHECK(copy != NULL && strcmp(copy, "abc") == 0);
    free(copy);
    pc_headless_text("123\r");
    zf_wgetint(w, 1, 0, 5, &value);
    CHECK(value == 123);
    CHECK(pc_headless_keys_left() == 0);
    zf_wclose(w);
}

/* Keys and the mouse from C: a keystroke read whole, the shift state, and a
 * click choosing in a menu. */
static void keyboard_and_mouse(void) {
    static const char* const options[] = {"One", "Two", "Three"};
    int menu;
    pc_headless_keystroke(0x73E0); /* Ctrl-Left */
    CHECK(zf_kbhit());
    CHECK(zf_getch() == 0 && zf_getch() == 115);
    pc_headless_shift(0x0002);
    CHECK(zf_shiftstate() == 0x0002);
    pc_headless_shift(0);
    menu = zf_pmopen(4, 10, "", 3, options, 1);
    CHECK(menu >= 0);
    pc_headless_click(7, 12, 0); /* "Three" */
    CHECK(zf_pmrun(menu) == 2);
    pc_headless_wheel(0, 0, 1); /* from the top, one down */
    pc_headless_key(13);
    CHECK(zf_pmrun(menu) == 1);
    zf_pmclose(menu);
    CHECK(pc_headless_keys_left() == 0);
}

static int idle_calls;

static void count_idle(void) {
    ++idle_calls;
}

static void menu_choice(void) {
    static const char* const options[] = {"One", "Two", "Three"};
    int m;
    zf_pmidle(count_idle);
    m = zf_pmopen(5, 20, "Menu", 3, options, 1);
    CHECK(m >= 0);
    pc_headless_scan(80); /* Down */
    pc_headless_key(13);
    CHECK(zf_pmrun(m) == 1);
    CHECK(idle_calls == 2);
    zf_pmclose(m);
    zf_pmidle(NULL);
}

/* The last tone in the speaker log: its frequency and its length. */
static void last_tone(long* frequency, long* ms) {
    pc_Tone log[64];
    size_t n = pc_headless_speaker_log(log, 64);
    *frequency = *ms = -1;
    if (n < 2 || n > 64 || log[n - 1].frequency != 0) return;
    *frequency = log[n - 2].frequency;
    *ms = log[n - 1].ms - log[n - 2].ms;
}

/* The speaker sounds what the timer's divisor gives, within 1%, for the
 * length a delay of clock ticks gives, within one tick. */
static int sounded(long frequency, long ms) {
    long f, length;
    last_tone(&f, &length);
    return labs(f - frequency) <= frequency / 100 && labs(length - ms) <= 60;
}

static void beep_log(void) {
    zf_beep();
    CHECK(sounded(33000, 100));
    zf_setbeep(88000, 400);
    zf_beep();
    CHECK(sounded(88000, 400));
    zf_setbeep(33000, 100);
}

static void printed_line(void) {
    char printed[512], many[301];
    size_t n;
    zf_lprintf("Order %d for %s\n", 7, "Ada");
    n = pc_headless_printed(printed, sizeof printed);
    CHECK(n == 17 && strcmp(printed, "Order 7 for Ada\n\r") == 0);

    /* lprintf's own cut holds for C callers too: 199 of the 300. */
    memset(many, 'y', 300);
    many[300] = '\0';
    zf_lprintf("%s", many);
    CHECK(pc_headless_printed(printed, sizeof printed) == 17 + 199);

    /* Printed bytes come back whole, NULs too. */
    zf_lputc(0);
    zf_lputc('z');
    n = pc_headless_printed(printed, sizeof printed);
    CHECK(n == 17 + 199 + 2 && printed[n - 2] == '\0' && printed[n - 1] == 'z');
}

static void the_date(void) {
    int day = 0, month = 0, year = 0;
    pc_headless_set_time(1992, 2, 29, 23, 0, 0, 0);
    zf_getdate(&day, &month, &year);
    CHECK(day == 29 && month == 2 && year == 1992);
    CHECK(zf_monthdays(month, year) == 29);
}

/* Drive C: is a folder holding the one file ONE.TXT (3 bytes). */
static void directory(void) {
    zf_FindData block;
    pc_headless_set_drive_c(ZF_DRIVE_C);
    CHECK(zf_getdrive() == 2);
    CHECK(zf_dirfirst("C:", &block, "*.*", 0) == 0);
    CHECK(strcmp(zf_findname(&block), "ONE.TXT") == 0);
    CHECK((block.bytes[26] | block.bytes[27] << 8) == 3);
    CHECK(zf_dirnext("C:", &block, "*.*", 0) == 18);
}

static void dry_script(void) {
    int w = zf_wopen(0, 0, 4, 20, 1);
    zf_wgetyn(w, 0, 0);
    fprintf(stderr, "the query returned with no key to read\n");
}

int main(int argc, char** argv) {
    pc_headless_install();
    if (argc > 1 && strcmp(argv[1], "dry") == 0) {
        dry_script();
        return 0;
    }
    window_text();
    field_keys();
    keyboard_and_mouse();
    menu_choice();
    beep_log();
    printed_line();
    the_date();
    directory();
    if (failures > 0) fprintf(stderr, "%d checks failed\n", failures);
    return failures > 0 ? 1 : 0;
}
