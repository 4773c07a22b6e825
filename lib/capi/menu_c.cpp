// The menu routines for C callers.
#include "capi/guard.h"
#include "zenfold/c.h"
#include "zenfold/menu.h"

using zf::capi::guarded;

extern "C" {

void zf_pmcolor(int text, int border, int highlight) {
    guarded([&] { zf::pmcolor(text, border, highlight); });
}

void zf_pmidle(zf_IdleFunction function) {
    // A C function is called like any other here; its own zf_ calls are
    // guarded, so nothing C++ unwinds through it.
    guarded([&] { zf::pmidle(function); });
}
int zf_pmopen(int top, int left, const char* title, int count, const char* const* options,
              int border) {
    return guarded([&] { return zf::pmopen(top, left, title, count, options, border); });
}

int zf_pmrun(int menu) {
    return guarded([&] { return zf::pmrun(menu); });
}

void zf_pmclose(int menu) {
    guarded([&] { zf::pmclose(menu); });
}

}  // extern "C"
