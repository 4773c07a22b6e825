// Screen and windows: video access, the window table, borders, labels,
// window text output and stacking.
#pragma once

// Exported from the shared library, which hides everything else.
#pragma GCC visibility push(default)

namespace zf {

// Video access. Characters and attributes use their low byte.
int vmode();
void gotoxy(int row, int col);
void vputc(int ch, int attr);
void vcell(int ch, int attr);
void vfill(int ch, int attr, int count);
void vputs(const char* s, int attr);
void cls();
unsigned vseg();
void vsave(int top, int left, int bottom, int right, unsigned char* buffer);
void vrestore(int top, int left, int bottom, int right, const unsigned char* buffer);
void vretrace(const unsigned char* source, unsigned char* destination, unsigned count);
int setretrace(int bit);
void vidoff();
void vidon();
void monoattr(int* attr);
int vscroll(int top, int left, int bottom, int right, int direction, int lines, int attr);
int vmscroll(int top, int left, int bottom, int right, int direction, int lines, int attr);
int setmscroll(int flag);

// Window table and lifecycle. Handles are 0 to 24; -1 is no window.
int setattr(int attr);
void wdefcolor(int textattr, int bordattr);
void wsetcolor(int w, int textattr, int bordattr);
int wopen(int top, int left, int bottom, int right, int style);
int wrows(int w);
int wcols(int w);
int wclose(int w);
void wcloseall();
void drawbox(int top, int left, int bottom, int right, int style);

// Separators and border labels. Position 1 left, 2 right, other centred.
void hline(int row, int left, int right, int style);
void vline(int col, int top, int bottom, int style);
void whline(int w, int row);
void wvline(int w, int col);
int wborder(int w, int style);
void wtitle(int w, const char* s, int position);
void wmessage(int w, const char* s, int position);

// Window text output and scrolling.
void wgotoxy(int w, int row, int col);
int wputs(int w, const char* s);
void wprintf(int w, const char* format, ...) __attribute__((format(printf, 2, 3)));
int wputat(int w, int row, int col, const char* s);
void wputch(int w, int ch);
void wscroll(int w, int direction, int lines);
void wcls(int w);
void whome(int w);
void wsetscroll(int w, int top, int bottom);
int winsert(int w, int row, int count);
int wdelete(int w, int row, int count);
int wblank(int w, int row);
int wcenter(int w, int row, const char* s);
int wcputs(int w, const char* s, int attr);
void center(int row, const char* s, int attr);

// Stacking and movement. Directions: 1 up, 2 right, 3 down, 4 left.
int wactivate(int w);
void wmove(int w, int direction);
void wjump(int w, int row, int col);

}  // namespace zf

#pragma GCC visibility pop
