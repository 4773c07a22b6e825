// The ncurses panel library's side of the screen benchmark, behind plain
// functions so that <curses.h> (whose macros clash with zf::hline, vline,
// ...) stays in panel_side.cpp.
#pragma once

namespace panel_side {

// A terminal made with newterm writing to /dev/null, 80 x 25, and `windows`
// overlapping bordered 40x12 panels laid out as the Zenfold side lays them.
void start(int windows);
void stop();

// The bottom panel to the top, a line written into it, and the screen
// updated (top_panel + update_panels + doupdate).
void bring_bottom_to_top_and_write();
// A bordered 40x12 panel opened over the others and closed again, the
// screen updated after each.
void open_close();
// One 80-character line written into a scrolling panel, the screen updated.
void scroll_line(const char* line);
// The scrolling panel for scroll_line: rows 2-22, full width, bordered.
void start_scroller();

}  // namespace panel_side
