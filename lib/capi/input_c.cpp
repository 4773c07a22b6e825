// The keyboard input, field, pick-list and cursor routines for C callers.
#include "capi/guard.h"
#include "zenfold/c.h"
#include "zenfold/input.h"

using zf::capi::guarded;

extern "C" {

// The lambda ends in a statement without `return`, so it yields void and guarded returns nothing.
// Routines with a result need `return` both inside the lambda and before guarded; dropping the
// inner one leaves no value to return and does not compile.
void zf_setbeep(long frequency, long duration) {
    guarded([&] { zf::setbeep(frequency, duration); });
}

void zf_beep() {
    guarded([&] { zf::beep(); });
}

// The int that comes back is the library's own. A thrown exception ends in fail(), which exits, so
// no return value is set aside here to report one.
int zf_fldattr(int attr) {
    return guarded([&] { return zf::fldattr(attr); });
}

int zf_fldchar(int ch) {
    return guarded([&] { return zf::fldchar(ch); });
}

int zf_wgetyn(int w, int row, int col) {
    return guarded([&] { return zf::wgetyn(w, row, col); });
}

int zf_wgetynd(int w, int row, int col, int deflt) {
    return guarded([&] { return zf::wgetynd(w, row, col, deflt); });
}

void zf_wfield(int w, int row, int col, int width) {
    guarded([&] { zf::wfield(w, row, col, width); });
}

void zf_fldexit(int key) {
    guarded([&] { zf::fldexit(key); });
}

// The lambda captures by reference, which is sound because guarded runs it before returning.
// `value` goes through as the caller gave it, with no null check in this layer.
int zf_wgetint(int w, int row, int col, int width, int* value) {
    return guarded([&] { return zf::wgetint(w, row, col, width, value); });
}

int zf_wgetintd(int w, int row, int col, int width, int* value, int deflt) {
    return guarded([&] { return zf::wgetintd(w, row, col, width, value, deflt); });
}

int zf_wgetintr(int w, int row, int col, int width, int* value, int low, int high) {
    return guarded([&] { return zf::wgetintr(w, row, col, width, value, low, high); });
}

// The range comes before the default: value, low, high, deflt. The last three are plain ints, so a
// swapped pair would compile without a warning and must be checked by eye against zf::wgetintrd.
int zf_wgetintrd(int w, int row, int col, int width, int* value, int low, int high, int deflt) {
    return guarded([&] { return zf::wgetintrd(w, row, col, width, value, low, high, deflt); });
}

// Passes back the library's pointer as it is; this layer allocates no storage and copies no text,
// so `dest` is the caller's own buffer.
char* zf_wgets(int w, int row, int col, int width, char* dest) {
    return guarded([&] { return zf::wgets(w, row, col, width, dest); });
}

char* zf_wgetsd(int w, int row, int col, int width, char* dest, const char* deflt) {
    return guarded([&] { return zf::wgetsd(w, row, col, width, dest, deflt); });
}

// Takes the same arguments as zf_wgetsd but returns an int, not a char pointer, so the two are not
// interchangeable in a C caller.
int zf_wedit(int w, int row, int col, int width, char* dest, const char* deflt) {
    return guarded([&] { return zf::wedit(w, row, col, width, dest, deflt); });
}

void zf_wgetsr(int w, int row, int col, int width, char* dest) {
    guarded([&] { zf::wgetsr(w, row, col, width, dest); });
}

// `strings` crosses as a bare pointer, and `count` is the only word the library gets on how many
// entries it has.
int zf_popup(int top, int left, int count, const char* const* strings, const char* title,
             int border) {
    return guarded([&] { return zf::popup(top, left, count, strings, title, border); });
}

void zf_popcolor(int normal, int highlight) {
    guarded([&] { zf::popcolor(normal, highlight); });
}

void zf_setcursor(int start, int end) {
    guarded([&] { zf::setcursor(start, end); });
}

void zf_curnormal() {
    guarded([&] { zf::curnormal(); });
}

void zf_curoff() {
    guarded([&] { zf::curoff(); });
}

// Both results come back through the pointers, row first, although the name suggests x before y.
void zf_getxy(int* row, int* col) {
    guarded([&] { zf::getxy(row, col); });
}

int zf_cursave() {
    return guarded([&] { return zf::cursave(); });
}

// The slot is passed on unchecked; this layer keeps no record of slots.
void zf_currestore(int slot) {
    guarded([&] { zf::currestore(slot); });
}

void zf_scrsave() {
    guarded([&] { zf::scrsave(); });
}

void zf_scrrestore() {
    guarded([&] { zf::scrrestore(); });
}

}  // extern "C"
