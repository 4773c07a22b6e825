/*
 * Opens and closes the main window and writes its running text, keeping a row count beside the
 * window's own cursor so that callers can place input on the current line. Each newline written
 * here is paired with follow_down to keep that count in step.
 */
#include "order/main_window.h"

#include "order/info_texts.h"
#include "order/window_failure.h"
#include "zenfold/pc/console.h"
#include "zenfold/screen.h"

namespace order {

namespace {
int main_window = -1;
int last_row = 0;
int current_row = 1;

void follow_down() {
    // At last_row the count holds, because from there a newline scrolls the text instead of moving
    // down.
    if (current_row < last_row) ++current_row;
}
}  // namespace

void open_main_window() {
    main_window = open_window(2, 0, 23, 79, 0, "main");
    // Inner row 0 and the last inner row stay put; the rows between scroll.
    last_row = zf::wrows(main_window) - 1;
    zf::wsetscroll(main_window, 1, last_row);
    zf::whome(main_window);
    current_row = 1;
}

void close_main_window() {
    if (main_window >= 0) zf::wclose(main_window);
    main_window = -1;
}

int mainwin() {
    return main_window;
}

int currow() {
    return current_row;
}

int lastrow() {
    return last_row;
}

void nextline() {
    zf::wputs(main_window, "\n");
    follow_down();
}

void showtext(int group) {
    for (const char* const* line = infotext(group); line != nullptr && **line != '*'; ++line) {
        zf::wprintf(main_window, "  %s\n", *line);
        follow_down();
    }
}

void hitakey() {
    zf::wputs(main_window, "  -- Hit a Key --");
    // An extended key arrives as 0 and then its scan code; the second call takes that code, which
    // would otherwise answer the next read.
    if (pc::getch() == 0) pc::getch();
    nextline();
}

}  // namespace order
