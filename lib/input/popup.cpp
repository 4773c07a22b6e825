// The pick list: a bordered window of strings with a highlight bar, and
// its colours.
#include <algorithm>
#include <cstring>

#include "common/cursor_park.h"
#include "common/key_input.h"
#include "common/module_reset.h"
#include "common/window_text.h"
#include "zenfold/input.h"
#include "zenfold/pc/services.h"
#include "zenfold/pc/text_screen.h"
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
    internal::put_row_text(list_window, i, strings[i], attr);
}

void move_bar(const char* const* strings, int to) {
    draw_string(strings, drawn, normal_attr);
    draw_string(strings, to, highlight_attr);
    internal::park_cursor();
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
    // No list, or one whose window cannot be on the screen: -1 before a
    // string is read, as for a window that cannot be opened.
    if (count < 1 || top < 0 || left < 0 || left > pc::kLastColumn ||
        count > pc::kLastRow - 1 - top)
        return -1;
    int width = 0;
    for (int i = 0; i < count; ++i)
        width = std::max(width, static_cast<int>(std::strlen(strings[i])));
    list_window = wopen(top, left, top + count + 1, left + width + 1, border);
    if (list_window == -1) return -1;
    if (title && *title) wtitle(list_window, title, 0);
    for (int i = 0; i < count; ++i) draw_string(strings, i, normal_attr);
    draw_string(strings, 0, highlight_attr);
    internal::park_cursor();

    const auto step_bar = [&](int step) {
        move_bar(strings, internal::wrap_step(bar, step, count));
    };
    // Any key but Enter, Esc and the bar keys rings the bell.
    const auto refuse = [](internal::Key) {
        console_bell();
        return false;
    };
    // A click on a string chooses it.
    const auto click = [&](int row, int col) {
        const int i = row - top - 1;
        if (i < 0 || i >= count || col <= left || col > left + width) return false;
        move_bar(strings, i);
        return true;
    };
    const bool chosen = internal::run_bar([] {}, step_bar, refuse, click);
    wclose(list_window);
    return chosen ? bar : -1;
}

void popcolor(int normal, int highlight) {
    monoattr(&normal);
    monoattr(&highlight);
    normal_attr = normal;
    highlight_attr = highlight;
}

}  // namespace zf
