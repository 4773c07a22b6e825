// The host's own question over the bottom of the screen (the printer's
// abort, retry or ignore), answered by one key, and its notes there.
#include <algorithm>

#include "pc/terminal/session.h"

namespace pc::term {

char Terminal::ask(const std::vector<std::string>& lines, std::string_view choices) {
    Impl& t = *impl_;
    t.select();
    const int n = static_cast<int>(lines.size());
    // Over the bottom of the screen where it is shown, else of the terminal.
    const int bottom = t.small ? LINES - 1 : t.top + kFrameRows - 1;
    const int left = t.small ? 0 : t.left;
    for (int i = 0; i < n; ++i) {
        const int r = std::max(0, bottom - n + 1 + i);
        wmove(stdscr, r, left);
        wattrset(stdscr, t.palette == Palette::mono ? A_NORMAL : COLOR_PAIR(t.pairs.plain()));
        wclrtoeol(stdscr);
        waddnstr(stdscr, lines[i].c_str(), COLS - left);
    }
    wattrset(stdscr, A_NORMAL);
    leaveok(stdscr, FALSE);
    wnoutrefresh(stdscr);
    doupdate();
    curs_set(1);
    t.cursor_vis = -1;
    t.valid = false;  // the program's screen comes back with its next frame
    t.cursor_row = -1;

    std::deque<int> keys;
    for (;;) {
        keys.clear();
        t.pump(500, keys);
        // A terminal that has gone reads as no key at once, for ever.
        if (t.hung_up) return 0;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const int k = keys[i];
            if (k == 0) {
                ++i;  // an extended key is never an answer
                continue;
            }
            const char up = static_cast<char>(k >= 'a' && k <= 'z' ? k - 32 : k);
            if (up && choices.find(up) != std::string_view::npos) return up;
        }
    }
}

void Terminal::note(const std::string& line) {
    Impl& t = *impl_;
    if (!t.sp) return;
    t.select();
    const int row = t.small ? LINES - 1 : t.top + kFrameRows - 1;
    const int left = t.small ? 0 : t.left;
    wmove(stdscr, row, left);
    wattrset(stdscr, t.palette == Palette::mono ? A_NORMAL : COLOR_PAIR(t.pairs.plain()));
    const int width = t.small ? COLS : std::min(COLS - left, kFrameCols);
    waddnstr(stdscr, line.c_str(), width);
    wattrset(stdscr, A_NORMAL);
    wnoutrefresh(stdscr);
    doupdate();
    t.cursor_row = -1;  // the cursor moved
}

}  // namespace pc::term
