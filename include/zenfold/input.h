// Keyboard input and fields: the error beep, yes/no queries, input fields,
// the pick list, cursor and whole-screen services. The rules of threads,
// failure, ownership and buffer sizes are zenfold(7)'s THE CONTRACT.
// Pointer arguments marked nonnull must not be null.
#pragma once

// Exported from the shared library, which hides everything else.
#pragma GCC visibility push(default)

namespace zf {

// Error beep and yes/no queries.
// Sets the error beep's frequency and length.
void setbeep(long frequency, long duration);
// Sounds the error beep; a key typed during it is taken.
void beep();
// Sets the fields' attribute; -1 changes nothing. Returns the one in force.
int fldattr(int attr);
// Sets the fields' fill character; -1 changes nothing. Returns the one in force.
int fldchar(int ch);
// Asks for Y or N: 1 yes, 0 no.
int wgetyn(int w, int row, int col);
// The same, with Enter taking deflt (returned as passed).
int wgetynd(int w, int row, int col, int deflt);

// Input fields. Integer results are 16-bit: the digits 40000 give -25536.
// A field's text is at most min(width, 79) characters.
// Draws an empty field.
void wfield(int w, int row, int col, int width);
// Adds an exit key for wedit (up to 100; further keys are refused), or with
// 0 empties the table.
void fldexit(int key);
// Reads a whole number into *value and returns it.
int wgetint(int w, int row, int col, int width, int* value) __attribute__((nonnull(5)));
// The same, Enter on an empty field giving deflt.
int wgetintd(int w, int row, int col, int width, int* value, int deflt) __attribute__((nonnull(5)));
// Reads until the number is low to high.
int wgetintr(int w, int row, int col, int width, int* value, int low, int high)
    __attribute__((nonnull(5)));
// The same, with a default.
int wgetintrd(int w, int row, int col, int width, int* value, int low, int high, int deflt)
    __attribute__((nonnull(5)));
// Reads text into dest. The returned copy is the caller's, to release with
// std::free; null when the heap is exhausted.
char* wgets(int w, int row, int col, int width, char* dest)
    __attribute__((warn_unused_result, nonnull(5)));
// The same, Enter taking deflt (copied whole), which may be dest itself.
char* wgetsd(int w, int row, int col, int width, char* dest, const char* deflt)
    __attribute__((warn_unused_result, nonnull(5, 6)));
// Edits deflt (dest may be it) into dest: 1 Enter, 27 Esc, or the exit key.
int wedit(int w, int row, int col, int width, char* dest, const char* deflt)
    __attribute__((nonnull(5, 6)));
// Edits from empty until dest holds some text.
void wgetsr(int w, int row, int col, int width, char* dest) __attribute__((nonnull(5)));

// Pick-list pop-up: the chosen string's index, or -1 for Esc; -1 with
// nothing drawn when count is below 1 or the list cannot be on the screen.
// A null or empty title shows none.
int popup(int top, int left, int count, const char* const* strings, const char* title, int border)
    __attribute__((nonnull(4)));
// Sets the pick list's normal and highlight attributes.
void popcolor(int normal, int highlight);

// Cursor and whole-screen services.
// Sets the cursor's scan lines; bit 5 of start hides it.
void setcursor(int start, int end);
// The usual underline cursor.
void curnormal();
// Hides the cursor.
void curoff();
// Stores the hardware cursor's row and column.
void getxy(int* row, int* col) __attribute__((nonnull(1, 2)));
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
