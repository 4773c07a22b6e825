// The terminal handed to a command the program runs, and taken back: the
// shell's modes and normal screen meanwhile, then the session's again with
// the whole screen drawn anew, since what the command left there is unknown.
#include <sys/ioctl.h>
#include <unistd.h>

#include <string>

#include "pc/terminal/session.h"
#include "pc/terminal/signals.h"
#include "pc/terminal/terminfo_caps.h"

namespace pc::term {

void Terminal::suspend() {
    Impl& t = *impl_;
    if (!t.sp || t.suspended) return;
    t.select();
    if (t.shape_caps && t.cursor_shape >= 0) {
        const std::string se = capability("Se");
        if (write(t.out_fd, se.data(), se.size()) < 0) t.shape_caps = false;
    }
    t.send(t.key_modes_off());
    endwin();  // the shell's modes, the cursor shown, the normal screen
    disarm_restore();
    t.suspended = true;
}

void Terminal::resume() {
    Impl& t = *impl_;
    if (!t.sp || !t.suspended) return;
    t.select();
    t.suspended = false;
    // The size may have changed meanwhile, unseen by curses.
    winsize ws{};
    if (ioctl(t.out_fd, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0 &&
        (ws.ws_row != LINES || ws.ws_col != COLS))
        resize_term(ws.ws_row, ws.ws_col);
    doupdate();  // curses takes the terminal back at its first update
    rearm_restore();
    t.resume_key_modes();
    t.cursor_vis = t.cursor_shape = -1;
    t.cursor_row = t.cursor_col = -1;
    t.on_resize();  // the size notice, or a whole frame at the screen's place
}

}  // namespace pc::term
