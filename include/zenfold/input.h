// Keyboard input and fields: the error beep, yes/no queries, input fields,
// the pick list, cursor and whole-screen services.
#pragma once

// Exported from the shared library, which hides everything else.
#pragma GCC visibility push(default)

namespace zf {

// Error beep and yes/no queries.
void setbeep(long frequency, long duration);
void beep();
int fldattr(int attr);
int fldchar(int ch);
int wgetyn(int w, int row, int col);
int wgetynd(int w, int row, int col, int deflt);

// Input fields. Integer results are 16-bit: the digits 40000 give -25536.
void wfield(int w, int row, int col, int width);
// Adds an exit key for wedit (up to 100; further keys are refused), or with
// 0 empties the table.
void fldexit(int key);
int wgetint(int w, int row, int col, int width, int* value);
int wgetintd(int w, int row, int col, int width, int* value, int deflt);
int wgetintr(int w, int row, int col, int width, int* value, int low, int high);
int wgetintrd(int w, int row, int col, int width, int* value, int low, int high, int deflt);
// The returned copy is the caller's, to release with std::free; null when
// the heap is exhausted.
char* wgets(int w, int row, int col, int width, char* dest);
char* wgetsd(int w, int row, int col, int width, char* dest, const char* deflt);
int wedit(int w, int row, int col, int width, char* dest, const char* deflt);
void wgetsr(int w, int row, int col, int width, char* dest);

// Pick-list pop-up: the chosen string's index, or -1 for Esc; -1 with
// nothing drawn when count is below 1 or the list cannot be on the screen.
int popup(int top, int left, int count, const char* const* strings, const char* title, int border);
void popcolor(int normal, int highlight);

// Cursor and whole-screen services.
void setcursor(int start, int end);
void curnormal();
void curoff();
void getxy(int* row, int* col);
// The order program's copy (`zenfold`) keeps ten slots: cursave returns the
// lowest free one, or -1 when all are held. The demonstration's copy
// (`zenfold_demo`) keeps one position and returns it as row * 256 + column;
// its currestore(0) goes back to the kept position. currestore of a number
// cursave is not holding (-1 included) leaves the cursor alone.
int cursave();
void currestore(int slot);
// One copy of the screen is kept; a second scrsave releases the first. When
// the heap has no room no copy is kept, and scrrestore without a copy does
// nothing.
void scrsave();
void scrrestore();

}  // namespace zf

#pragma GCC visibility pop
