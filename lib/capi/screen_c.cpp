// The screen and window routines for C callers.
#include <cstdarg>
#include <cstdio>

#include "capi/guard.h"
#include "zenfold/c.h"
#include "zenfold/screen.h"

using zf::capi::guarded;

extern "C" {

int zf_vmode() {
    return guarded([&] { return zf::vmode(); });
}

// Row comes first, then column, despite the name; both are ints, so a swap would go unnoticed by
// the compiler.
void zf_gotoxy(int row, int col) {
    guarded([&] { zf::gotoxy(row, col); });
}

void zf_vputc(int ch, int attr) {
    guarded([&] { zf::vputc(ch, attr); });
}

void zf_vcell(int ch, int attr) {
    guarded([&] { zf::vcell(ch, attr); });
}

// The count comes last, after the character and attribute.
void zf_vfill(int ch, int attr, int count) {
    guarded([&] { zf::vfill(ch, attr, count); });
}

void zf_vputs(const char* s, int attr) {
    guarded([&] { zf::vputs(s, attr); });
}

void zf_cls() {
    guarded([&] { zf::cls(); });
}

unsigned zf_vseg() {
    return guarded([&] { return zf::vseg(); });
}

// The corners go top, left, bottom, right, as in the other rectangle routines here. No buffer size
// is passed, so the caller must have room for the whole rectangle; a full screen of 80 by 25
// two-byte cells is 4000 bytes.
void zf_vsave(int top, int left, int bottom, int right, unsigned char* buffer) {
    guarded([&] { zf::vsave(top, left, bottom, right, buffer); });
}

// Takes the corners in zf_vsave's order. The buffer is const here, so C callers can pass read-only
// screen images.
void zf_vrestore(int top, int left, int bottom, int right, const unsigned char* buffer) {
    guarded([&] { zf::vrestore(top, left, bottom, right, buffer); });
}

// The source comes first and the destination second, the reverse of memcpy. The const on `source`
// makes the compiler reject some swapped calls, but not one where both pointers are writable.
void zf_vretrace(const unsigned char* source, unsigned char* destination, unsigned count) {
    guarded([&] { zf::vretrace(source, destination, count); });
}

int zf_setretrace(int bit) {
    return guarded([&] { return zf::setretrace(bit); });
}

void zf_vidoff() {
    guarded([&] { zf::vidoff(); });
}

void zf_vidon() {
    guarded([&] { zf::vidon(); });
}

// Returns nothing, so any changed attribute can reach the caller only through `attr`, which must
// point to an int of the caller's.
void zf_monoattr(int* attr) {
    guarded([&] { zf::monoattr(attr); });
}

// Seven ints in a row: the four corners, then direction, lines and attribute. No type tells them
// apart, so the order must match zf::vscroll exactly.
int zf_vscroll(int top, int left, int bottom, int right, int direction, int lines, int attr) {
    return guarded([&] { return zf::vscroll(top, left, bottom, right, direction, lines, attr); });
}

// Has the same parameters as zf_vscroll, so only the name of the called function separates the two
// wrappers.
int zf_vmscroll(int top, int left, int bottom, int right, int direction, int lines, int attr) {
    return guarded([&] { return zf::vmscroll(top, left, bottom, right, direction, lines, attr); });
}

int zf_setmscroll(int flag) {
    return guarded([&] { return zf::setmscroll(flag); });
}

int zf_setattr(int attr) {
    return guarded([&] { return zf::setattr(attr); });
}

void zf_wdefcolor(int textattr, int bordattr) {
    guarded([&] { zf::wdefcolor(textattr, bordattr); });
}

void zf_wsetcolor(int w, int textattr, int bordattr) {
    guarded([&] { zf::wsetcolor(w, textattr, bordattr); });
}

// Handle 0 is a real window, so a C caller must test the result against -1 and not for zero.
int zf_wopen(int top, int left, int bottom, int right, int style) {
    return guarded([&] { return zf::wopen(top, left, bottom, right, style); });
}

int zf_wrows(int w) {
    return guarded([&] { return zf::wrows(w); });
}

int zf_wcols(int w) {
    return guarded([&] { return zf::wcols(w); });
}

int zf_wclose(int w) {
    return guarded([&] { return zf::wclose(w); });
}

void zf_wcloseall() {
    guarded([&] { zf::wcloseall(); });
}

void zf_drawbox(int top, int left, int bottom, int right, int style) {
    guarded([&] { zf::drawbox(top, left, bottom, right, style); });
}

void zf_hline(int row, int left, int right, int style) {
    guarded([&] { zf::hline(row, left, right, style); });
}

// The fixed coordinate leads in both line routines: the column here, the row in zf_hline. The two
// ends of the line follow, then the style.
void zf_vline(int col, int top, int bottom, int style) {
    guarded([&] { zf::vline(col, top, bottom, style); });
}

void zf_whline(int w, int row) {
    guarded([&] { zf::whline(w, row); });
}

void zf_wvline(int w, int col) {
    guarded([&] { zf::wvline(w, col); });
}

int zf_wborder(int w, int style) {
    return guarded([&] { return zf::wborder(w, style); });
}

// The position goes last, after the text: 1 puts it left, 2 right, and another value such as 0
// centres it.
void zf_wtitle(int w, const char* s, int position) {
    guarded([&] { zf::wtitle(w, s, position); });
}

void zf_wmessage(int w, const char* s, int position) {
    guarded([&] { zf::wmessage(w, s, position); });
}

void zf_wgotoxy(int w, int row, int col) {
    guarded([&] { zf::wgotoxy(w, row, col); });
}

int zf_wputs(int w, const char* s) {
    return guarded([&] { return zf::wputs(w, s); });
}

// Only collects the arguments into a va_list for zf_vwprintf, which does the work. Errors in the
// library end the process there, so no exception can skip va_end.
void zf_wprintf(int w, const char* format, ...) {
    va_list args;
    va_start(args, format);
    zf_vwprintf(w, format, args);
    va_end(args);
}

// Needed because zf::wprintf takes `...` and not a va_list. The list is used up by the call, so a
// caller that wants it again must va_copy it beforehand.
void zf_vwprintf(int w, const char* format, va_list args) {
    // Formatted here, written by wprintf itself, whose shorter cut and heap
    // buffer then decide what the window gets.
    char text[zf::capi::kFormatted];
    // The size includes the terminating null: a 512-character result loses its last character and
    // keeps 511.
    std::vsnprintf(text, sizeof text, format, args);
    // Passing the text through "%s" keeps percent signs in it literal. Used as the format, a
    // finished "100%" would be parsed a second time.
    guarded([&] { zf::wprintf(w, "%s", text); });
}
int zf_wputat(int w, int row, int col, const char* s) {
    return guarded([&] { return zf::wputat(w, row, col, s); });
}

void zf_wputch(int w, int ch) {
    guarded([&] { zf::wputch(w, ch); });
}

// Direction comes before the number of lines, as in zf_vscroll.
void zf_wscroll(int w, int direction, int lines) {
    guarded([&] { zf::wscroll(w, direction, lines); });
}

void zf_wcls(int w) {
    guarded([&] { zf::wcls(w); });
}

void zf_whome(int w) {
    guarded([&] { zf::whome(w); });
}

void zf_wsetscroll(int w, int top, int bottom) {
    guarded([&] { zf::wsetscroll(w, top, bottom); });
}

int zf_winsert(int w, int row, int count) {
    return guarded([&] { return zf::winsert(w, row, count); });
}

int zf_wdelete(int w, int row, int count) {
    return guarded([&] { return zf::wdelete(w, row, count); });
}

int zf_wblank(int w, int row) {
    return guarded([&] { return zf::wblank(w, row); });
}

// The window's own centring takes no attribute; zf_center below takes one but no window handle, so
// its first int is the row.
int zf_wcenter(int w, int row, const char* s) {
    return guarded([&] { return zf::wcenter(w, row, s); });
}

int zf_wcputs(int w, const char* s, int attr) {
    return guarded([&] { return zf::wcputs(w, s, attr); });
}

void zf_center(int row, const char* s, int attr) {
    guarded([&] { zf::center(row, s, attr); });
}

int zf_wactivate(int w) {
    return guarded([&] { return zf::wactivate(w); });
}

// Directions run clockwise from the top, so zf_wmove(w, 2) moves right and zf_wmove(w, 4) left.
void zf_wmove(int w, int direction) {
    guarded([&] { zf::wmove(w, direction); });
}

// Takes a row and a column where zf_wmove takes a direction; the row comes first here too.
void zf_wjump(int w, int row, int col) {
    guarded([&] { zf::wjump(w, row, col); });
}

}  // extern "C"
