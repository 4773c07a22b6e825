// The menu manager: the menu table, its colours and idle function, and
// opening, running and closing a menu.
#include "zenfold/menu.h"

#include <algorithm>
#include <cstring>

#include "common/key_input.h"
#include "common/module_reset.h"
#include "common/window_text.h"
#include "zenfold/input.h"
#include "zenfold/pc/services.h"
#include "zenfold/pc/text_screen.h"
#include "zenfold/pcserv.h"
#include "zenfold/screen.h"

namespace zf {

namespace {

constexpr int kMenus = 8;
constexpr int kOptionsMax = 15;
constexpr int kNoChoice = 1;  // kind of a separator or a line that cannot be chosen

struct Menu {
    int count = 0;  // 0: the slot is free
    int window = -1;
    char* text[kOptionsMax] = {};
    int kind[kOptionsMax] = {};
    int current = 0;
    int bar = 0;
    int first_row = 0, first_col = 0, width = 0;  // the options on the screen, for the mouse
};

Menu menus[kMenus];

constexpr int kStartText = 0x1F, kStartBorder = 0x0F, kStartHighlight = 0x71;

int text_attr = kStartText;
int border_attr = kStartBorder;
int highlight_attr = kStartHighlight;
IdleFunction idle = nullptr;

void free_texts(Menu& m) {
    for (char*& t : m.text) {
        if (t) pc::hfree(t);
        t = nullptr;
    }
}

// The menus' windows belong to the window table, which resets itself.
const internal::ModuleReset menu_reset([] {
    for (Menu& m : menus) {
        free_texts(m);
        m = Menu{};
    }
    text_attr = kStartText;
    border_attr = kStartBorder;
    highlight_attr = kStartHighlight;
    idle = nullptr;
});

// Separators are kept as given and drawn as a line; every other option is
// kept centred in the option width.
void draw_option(const Menu& m, int i, int attr) {
    if (m.text[i][0] == '-')
        whline(m.window, i);
    else
        internal::put_row_text(m.window, i, m.text[i], attr);
}

// The menu a handle names, or null for one outside 0 to 7 or not open.
Menu* open_menu(int menu) {
    if (menu < 0 || menu >= kMenus || menus[menu].count == 0) return nullptr;
    return &menus[menu];
}

// The bar onto option `to`, or past it in the direction of `step` (-1 up,
// +1 down) to the next option that can be chosen.
void move_bar(Menu& m, int to, int step) {
    // Redrawn the way it was opened: the bar may still rest on option 0 of
    // a menu that begins with a separator.
    draw_option(m, m.bar, text_attr);
    while (m.kind[to] == kNoChoice) to = internal::wrap_step(to, step, m.count);
    m.current = m.bar = to;
    draw_option(m, to, highlight_attr);
}

int upper(int key) {
    return key >= 'a' && key <= 'z' ? key - 'a' + 'A' : key;
}

}  // namespace

void pmcolor(int text, int border, int highlight) {
    text_attr = text;
    border_attr = border;
    highlight_attr = highlight;
}

// A null function removes the idle function.
void pmidle(IdleFunction function) {
    idle = function;
}

// A full table, or a count outside 1 to 15, gives -1 with nothing drawn; so
// does a heap failure for an option text, after freeing the texts taken.
int pmopen(int top, int left, const char* title, int count, const char* const* options,
           int border) {
    if (count < 1 || count > kOptionsMax) return -1;
    // A corner off the screen: no window can be had there.
    if (top < 0 || top > pc::kLastRow || left < 0 || left > pc::kLastColumn) return -1;
    const auto free_slot =
        std::find_if(menus, menus + kMenus, [](const Menu& m) { return m.count == 0; });
    if (free_slot == menus + kMenus) return -1;
    Menu& m = *free_slot;

    int width = 0;
    for (int i = 0; i < count; ++i)
        width = std::max(width, static_cast<int>(std::strlen(options[i])));
    width += 2;

    for (int i = 0; i < count; ++i) {
        const char* option = options[i];
        if (option[0] == '-' && border > 0) {
            m.kind[i] = kNoChoice;
            m.text[i] = static_cast<char*>(pc::halloc(std::strlen(option) + 1));
            if (m.text[i]) std::strcpy(m.text[i], option);
        } else {
            if (option[0] == '#') {
                m.kind[i] = kNoChoice;
                ++option;
            } else {
                m.kind[i] = static_cast<unsigned char>(option[0]);
            }
            m.text[i] = static_cast<char*>(pc::halloc(static_cast<std::size_t>(width) + 1));
            if (m.text[i]) strcenter(option, m.text[i], width);
        }
        if (!m.text[i]) {
            free_texts(m);
            return -1;
        }
    }

    wdefcolor(text_attr, border_attr);
    if (border != 0)
        m.window = wopen(top, left, top + count + 1, left + width + 1, border);
    else
        m.window = wopen(top, left, top + count - 1, left + width - 1, 0);
    if (m.window == -1) {
        free_texts(m);
        return -1;
    }
    if (border != 0 && title && *title) wtitle(m.window, title, 0);
    m.count = count;
    m.first_row = border != 0 ? top + 1 : top;
    m.first_col = border != 0 ? left + 1 : left;
    m.width = width;
    for (int i = 0; i < count; ++i) draw_option(m, i, text_attr);
    m.current = m.bar = 0;
    return static_cast<int>(free_slot - menus);
}

// A menu not open (never opened, closed, or outside 0 to 7), or one with
// no option that can be chosen (the bar would search for one for ever), is
// run as one left with Esc: -1, with nothing drawn and no key read.
int pmrun(int menu) {
    Menu* const open = open_menu(menu);
    if (open == nullptr) return -1;
    Menu& m = *open;
    if (std::count(m.kind, m.kind + m.count, kNoChoice) == m.count) return -1;
    curoff();
    move_bar(m, 0, 1);
    const auto idle_step = [] {
        if (idle) idle();
    };
    const auto step_bar = [&m](int step) {
        move_bar(m, internal::wrap_step(m.current, step, m.count), step);
    };
    // A hot key: the typed key, upper-cased, is the first character of an
    // option that can be chosen. No extended key is one.
    const auto hot_key = [&m](internal::Key k) {
        if (!k.extended) {
            const int hot = upper(k.code);
            for (int i = 0; i < m.count; ++i)
                if (m.kind[i] != kNoChoice && m.kind[i] == hot) {
                    m.current = i;
                    return true;
                }
        }
        beep();
        return false;
    };
    // A click on an option that can be chosen chooses it.
    const auto click = [&m](int row, int col) {
        const int i = row - m.first_row;
        if (i < 0 || i >= m.count || col < m.first_col || col >= m.first_col + m.width ||
            m.kind[i] == kNoChoice)
            return false;
        move_bar(m, i, 1);
        return true;
    };
    if (!internal::run_bar(idle_step, step_bar, hot_key, click)) {
        draw_option(m, m.current, text_attr);
        m.current = -1;
    }
    curnormal();
    return m.current;
}

// Closing a menu that is not open does nothing: its old window number may
// name another window by now.
void pmclose(int menu) {
    Menu* const m = open_menu(menu);
    if (m == nullptr) return;
    wclose(m->window);
    free_texts(*m);
    m->count = 0;
    m->window = -1;
}

}  // namespace zf
