// The notice shown instead of the PC's screen while the terminal is
// smaller than it, the way back once it is large enough, and the
// screen's place in the middle of a larger one.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "pc/terminal/session.h"

namespace pc::term {
namespace {

// Wraps `text` into lines of at most `width` columns.
std::vector<std::string> wrap(const std::string& text, int width) {
    std::vector<std::string> out;
    std::string line;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t j = text.find(' ', i);
        if (j == std::string::npos) j = text.size();
        std::string word = text.substr(i, j - i);
        i = j + 1;
        if (!line.empty() && static_cast<int>(line.size() + 1 + word.size()) > width) {
            out.push_back(line);
            line.clear();
        }
        if (!line.empty()) line += ' ';
        line += word;
        while (static_cast<int>(line.size()) > width && width > 0) {
            out.push_back(line.substr(0, width));
            line.erase(0, width);
        }
    }
    if (!line.empty()) out.push_back(line);
    return out;
}

}  // namespace

void Terminal::Impl::show_notice() {
    werase(stdscr);
    char need[96], size[64];
    std::snprintf(need, sizeof need,
                  "This program needs a terminal of at least %d x %d characters.", kFrameCols,
                  kFrameRows);
    std::snprintf(size, sizeof size, "This one is %d x %d.", COLS, LINES);
    std::vector<std::string> text;
    for (const std::string& para :
         {std::string(need), std::string(size) + " Please make it larger."}) {
        for (auto& l : wrap(para, COLS)) text.push_back(l);
    }
    const int top = std::max(0, (LINES - static_cast<int>(text.size())) / 2);
    for (int i = 0; i < static_cast<int>(text.size()) && top + i < LINES; ++i) {
        const int col = std::max(0, (COLS - static_cast<int>(text[i].size())) / 2);
        mvwaddnstr(stdscr, top + i, col, text[i].c_str(), COLS - col);
    }
    if (cursor_vis != 0) curs_set(0);
    cursor_vis = 0;
    leaveok(stdscr, TRUE);
    wnoutrefresh(stdscr);
    doupdate();
}

bool Terminal::Impl::place() {
    const int t = std::max(0, (LINES - kFrameRows) / 2), l = std::max(0, (COLS - kFrameCols) / 2);
    const bool moved = t != top || l != left;
    top = t, left = l;
    return moved;
}

void Terminal::Impl::on_resize() {
    const bool was_small = small;
    small = LINES < kFrameRows || COLS < kFrameCols;
    if (small) return show_notice();
    // The terminal may have reflowed or cleared what it showed; a screen
    // that moves leaves its old place blank.
    if (place() || was_small) werase(stdscr);
    clearok(curscr, TRUE);
    valid = false;
    cursor_vis = -1;
}

}  // namespace pc::term
