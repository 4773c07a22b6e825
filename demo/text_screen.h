// The run that every text screen shares: a window of centred lines, a wait
// for Enter, and the window closed again.
#pragma once

namespace demo {

struct Rect {
    int top, left, bottom, right;
};

struct TextScreen {
    int attr;
    Rect rect;
    int border;
    const char* title;
    bool clock_runs;  // waitclock; otherwise waitenter
};

// Opens the screen's window with its title, after showing the Enter help.
int open_text_window(const TextScreen& screen);
// Centres lines[0..count) on rows 1 on.
void write_lines(int w, const char* const* lines, int count);
// Hides the cursor and waits for Enter in the screen's way.
void wait_for_enter(const TextScreen& screen);
void close_text_window(int w);

// The whole run for a one-page screen.
template <int N>
void show_text_screen(const TextScreen& screen, const char* const (&lines)[N]) {
    const int w = open_text_window(screen);
    write_lines(w, lines, N);
    wait_for_enter(screen);
    close_text_window(w);
}
}  // namespace demo
