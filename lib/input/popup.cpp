#include <algorithm>
#include <cstring>

#include "common/module_reset.h"
#include "pc/services.h"
#include "zenfold/input.h"
#include "zenfold/screen.h"

namespace zf {

namespace {

constexpr int kStartNormal = 0x0F, kStartHighlight = 0x1F;

int normal_attr = kStartNormal;
int highlight_attr = kStartHighlight;

// Work state of the one running list.
int list_window = -1;
int bar = 0;
int drawn = 0;

const internal::ModuleReset popup_reset([] {
    normal_attr = kStartNormal;
    highlight_attr = kStartHighlight;
    list_window = -1;
    bar = drawn = 0;
});

void draw_string(const char* const* strings, int i, int attr) {
    wgotoxy(list_window, i, 0);
    vputs(strings[i], attr);
}

void move_bar(const char* const* strings, int to) {
    draw_string(strings, drawn, normal_attr);
    draw_string(strings, to, highlight_attr);
    gotoxy(30, 0);
    bar = drawn = to;
}

void console_bell() {
    pc::Regs r;
    r.ah = 6;
    r.dl = 7;
    pc::int86(0x21, r);
}

}  // namespace

int popup(int top, int left, int count, const char* const* strings, const char* title, int border) {
    bar = drawn = 0;
    int width = 0;
    for (int i = 0; i < count; ++i)
        width = std::max(width, static_cast<int>(std::strlen(strings[i])));
    list_window = wopen(top, left, top + count + 1, left + width + 1, border);
    if (list_window == -1) return -1;
    if (title && *title) wtitle(list_window, title, 0);
    for (int i = 0; i < count; ++i) draw_string(strings, i, normal_attr);
    draw_string(strings, 0, highlight_attr);
    gotoxy(30, 0);

    // The bar keys are read as the menus read them: an extended key's scan
    // code, or a plain Backspace or Space, moves the bar. A typed 'H' or 'P'
    // shares Up's and Down's codes but is a letter, and rings the bell like
    // every other letter.
    int key;
    for (;;) {
        key = pc::getch();
        if (key == 27 || key == 13) break;
        const bool bar_key = key == 0 || key == 8 || key == 32;
        if (key == 0) key = pc::getch();
        if (bar_key && (key == 72 || key == 8))
            move_bar(strings, bar == 0 ? count - 1 : bar - 1);
        else if (bar_key && (key == 80 || key == 32))
            move_bar(strings, bar == count - 1 ? 0 : bar + 1);
        else
            console_bell();
    }
    wclose(list_window);
    return key == 27 ? -1 : bar;
}

void popcolor(int normal, int highlight) {
    monoattr(&normal);
    monoattr(&highlight);
    normal_attr = normal;
    highlight_attr = highlight;
}

}  // namespace zf
