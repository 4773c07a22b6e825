#include "demo/text_screen.h"

#include "demo/demo.h"
#include "zenfold/input.h"
#include "zenfold/screen.h"

namespace demo {

int open_text_window(const TextScreen& screen) {
    showhelp(kHelpEnter);
    zf::setattr(screen.attr);
    const Rect& r = screen.rect;
    const int w = zf::wopen(r.top, r.left, r.bottom, r.right, screen.border);
    zf::wtitle(w, screen.title, 1);
    return w;
}

void write_lines(int w, const char* const* lines, int count) {
    for (int i = 0; i < count; ++i) zf::wcenter(w, i + 1, lines[i]);
}

void wait_for_enter(const TextScreen& screen) {
    zf::curoff();
    if (screen.clock_runs)
        waitclock();
    else
        waitenter();
}

void close_text_window(int w) {
    zf::wclose(w);
}

}  // namespace demo
