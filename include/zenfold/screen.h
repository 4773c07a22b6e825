// Screen and windows: video access, the window table, borders, labels,
// window text output and stacking. Rows first, counted from 0; the rules of
// threads, failure and ownership are zenfold(7)'s THE CONTRACT. Pointer
// arguments marked nonnull must not be null.
#pragma once

// Exported from the shared library, which hides everything else.
#pragma GCC visibility push(default)

namespace zf {

// Video access. Characters and attributes use their low byte.
// The video mode: 3 colour, 7 monochrome.
int vmode();
// Moves the hardware cursor to a screen cell.
void gotoxy(int row, int col);
// Writes a character at the cursor and moves it one column on.
void vputc(int ch, int attr);
// Writes a character at the cursor, which stays.
void vcell(int ch, int attr);
// Writes count copies of a character from the cursor on; the cursor stays.
void vfill(int ch, int attr, int count);
// Writes a string at the cursor; control codes go to the DOS console.
void vputs(const char* s, int attr) __attribute__((nonnull(1)));
// Blanks the whole screen in 07h and homes the cursor.
void cls();
// The segment of video memory: B800h, or B000h in mode 7.
unsigned vseg();
// Copies a screen rectangle into the caller's buffer, 2 bytes a cell.
void vsave(int top, int left, int bottom, int right, unsigned char* buffer)
    __attribute__((nonnull(5)));
// Copies such a buffer back onto a rectangle of the same size.
void vrestore(int top, int left, int bottom, int right, const unsigned char* buffer)
    __attribute__((nonnull(5)));
// Copies count bytes once the display retraces.
void vretrace(const unsigned char* source, unsigned char* destination, unsigned count)
    __attribute__((nonnull(1, 2)));
// Chooses the status bit copies wait for (8, else 1); returns it.
int setretrace(int bit);
// Switches the display off at the next retrace.
void vidoff();
// Switches the display on again.
void vidon();
// Makes *attr one a monochrome display can show (on one only).
void monoattr(int* attr) __attribute__((nonnull(1)));
// Scrolls a rectangle through the BIOS: direction 0 up, 1 down.
int vscroll(int top, int left, int bottom, int right, int direction, int lines, int attr);
// The same picture by copies of video memory.
int vmscroll(int top, int left, int bottom, int right, int direction, int lines, int attr);
// Whether the windows scroll by copies (not 0) or the BIOS (0).
int setmscroll(int flag);

// Window table and lifecycle. Handles are 0 to 24; -1 is no window.
// Sets both default attributes; -1 only returns the text one.
int setattr(int attr);
// Sets the default text and border attributes of windows to come.
void wdefcolor(int textattr, int bordattr);
// Sets an open window's attributes for what is written from now on.
void wsetcolor(int w, int textattr, int bordattr);
// Opens a window, saving what it covers: its handle, or -1.
int wopen(int top, int left, int bottom, int right, int style);
// The last inner row of a window, or -1.
int wrows(int w);
// The last inner column of a window, or -1.
int wcols(int w);
// Closes a window, putting back what it covered: 0, or -1.
int wclose(int w);
// Closes every window, top first.
void wcloseall();
// Draws a box on the screen; no window, nothing saved.
void drawbox(int top, int left, int bottom, int right, int style);

// Separators and border labels. Position 1 left, 2 right, other centred.
// Draws a horizontal separator on the screen.
void hline(int row, int left, int right, int style);
// Draws a vertical separator on the screen.
void vline(int col, int top, int bottom, int style);
// Draws a separator across a window at an inner row.
void whline(int w, int row);
// Draws a separator down a window at an inner column.
void wvline(int w, int col);
// Draws a window's border again in a style: 1, or -1.
int wborder(int w, int style);
// Writes a label on a window's top border.
void wtitle(int w, const char* s, int position) __attribute__((nonnull(2)));
// Writes a label on a window's bottom border.
void wmessage(int w, const char* s, int position) __attribute__((nonnull(2)));

// Window text output and scrolling.
// Sets a window's cursor, kept inside its inner area.
void wgotoxy(int w, int row, int col);
// Writes a string at a window's cursor, wrapping and scrolling: 0, or -1.
int wputs(int w, const char* s) __attribute__((nonnull(2)));
// Formats as printf and writes the first 79 characters.
void wprintf(int w, const char* format, ...) __attribute__((format(printf, 2, 3), nonnull(2)));
// Moves a window's cursor and writes a string there: 0, or -1.
int wputat(int w, int row, int col, const char* s) __attribute__((nonnull(4)));
// Writes one character, no control codes, no wrapping.
void wputch(int w, int ch);
// Scrolls a window's scrolling region: direction 0 up, 1 down.
void wscroll(int w, int direction, int lines);
// Blanks a window's scrolling region and homes its cursor.
void wcls(int w);
// Moves a window's cursor to the start of its scrolling region.
void whome(int w);
// Sets a window's scrolling region to inner rows top to bottom.
void wsetscroll(int w, int top, int bottom);
// Inserts count blank lines at a row: 0, or -1.
int winsert(int w, int row, int count);
// Deletes count lines at a row: 0, or -1.
int wdelete(int w, int row, int count);
// Blanks a row and puts the cursor at its start: 0, or -1.
int wblank(int w, int row);
// Writes a string centred on a window's row: 0, or -1.
int wcenter(int w, int row, const char* s) __attribute__((nonnull(3)));
// Sets a window's attributes to attr and writes a string: 0, or -1.
int wcputs(int w, const char* s, int attr) __attribute__((nonnull(2)));
// Writes a string centred on a screen row, outside any window.
void center(int row, const char* s, int attr) __attribute__((nonnull(2)));

// Stacking and movement. Directions: 1 up, 2 right, 3 down, 4 left.
// Brings a window to the top: 1, or -1.
int wactivate(int w);
// Moves a window one cell, not past the screen's edge.
void wmove(int w, int direction);
// Moves a window's top left corner to a screen cell.
void wjump(int w, int row, int col);

}  // namespace zf

#pragma GCC visibility pop
