/*
 * Runs ncurses panels on a terminal joined to /dev/null, so the cost is that of composing windows
 * and producing output, with no real display. start comes first, as the other calls draw on its
 * screen, and start_scroller must precede scroll_line. Lasting panels are kept in one list, from
 * which stop frees them.
 */
#include "panel_side.h"

#include <curses.h>
#include <panel.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace panel_side {
namespace {

FILE* out = nullptr;
FILE* in = nullptr;
SCREEN* screen = nullptr;
std::vector<PANEL*> panels;
WINDOW* scroller_outer = nullptr;
WINDOW* scroller = nullptr;

}  // namespace

void start(int windows) {
    // Set before newterm, since /dev/null has no window size to report.
    setenv("LINES", "25", 1);
    setenv("COLUMNS", "80", 1);
    out = std::fopen("/dev/null", "w");
    in = std::fopen("/dev/null", "r");
    screen = newterm("xterm-256color", out, in);
    if (screen == nullptr) {
        std::fprintf(stderr, "newterm failed\n");
        std::exit(1);
    }
    set_term(screen);
    start_color();
    for (int i = 0; i < windows; ++i) {
        // Window 14 lands at row 1, column 2. The furthest start, row 12 and column 39, still fits
        // 12x40 into 25x80.
        WINDOW* w = newwin(12, 40, i % 13, (i * 3) % 40);
        box(w, 0, 0);
        mvwprintw(w, 1, 1, "window %d", i);
        panels.push_back(new_panel(w));
    }
    update_panels();
    doupdate();
}

void start_scroller() {
    scroller_outer = newwin(21, 80, 2, 0);
    box(scroller_outer, 0, 0);
    scroller = derwin(scroller_outer, 19, 78, 1, 1);
    scrollok(scroller, TRUE);
    panels.push_back(new_panel(scroller_outer));
    update_panels();
    doupdate();
}

void stop() {
    for (PANEL* p : panels) {
        WINDOW* w = panel_window(p);
        del_panel(p);
        // A derived window shares its parent's cells, so it is deleted first.
        if (w == scroller_outer) delwin(scroller);
        delwin(w);
    }
    panels.clear();
    endwin();
    delscreen(screen);
    std::fclose(out);
    std::fclose(in);
}

void bring_bottom_to_top_and_write() {
    PANEL* bottom = panel_above(nullptr);  // the lowest panel
    top_panel(bottom);
    WINDOW* w = panel_window(bottom);
    mvwaddstr(w, 2, 1, "written on top");
    update_panels();
    doupdate();
}

void open_close() {
    WINDOW* w = newwin(12, 40, 6, 20);
    box(w, 0, 0);
    PANEL* p = new_panel(w);
    update_panels();
    doupdate();
    // The panel refers to the window, so it goes first.
    del_panel(p);
    delwin(w);
    update_panels();
    doupdate();
}

void scroll_line(const char* line) {
    waddch(scroller, '\n');
    waddstr(scroller, line);
    update_panels();
    doupdate();
}

}  // namespace panel_side
