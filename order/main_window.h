// The main window: one borderless scrolling window under the banner rows,
// with the row on which the next field goes.
#pragma once

namespace order {

// Opens the main window and puts its cursor on inner row 1; throws
// WindowFailure when it cannot be opened.
void open_main_window();
void close_main_window();

int mainwin();
int currow();
int lastrow();

// A line feed in the main window; currow follows down to lastrow.
void nextline();
// The lines of one info text group; a group above 4 shows nothing.
void showtext(int group);
// "  -- Hit a Key --", one key (an extended key whole), then a new line.
void hitakey();

}  // namespace order
