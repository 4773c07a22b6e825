// The state of one curses session, shared by the files that each handle
// one side of it: the session itself (session.cpp), the display
// (frame_diff.cpp, size_notice.cpp), the input (input.cpp) and the prompt.
#pragma once
#include <curses.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <memory>
#include <string>

struct termios;

#include "pc/terminal/cell_style.h"
#include "pc/terminal/colour_pairs.h"
#include "pc/terminal/glyphs.h"
#include "pc/terminal/key_decoder.h"
#include "pc/terminal/styled_text.h"
#include "pc/terminal/terminal.h"

namespace pc::term {

struct Terminal::Impl : EventSource {
    SCREEN* sp = nullptr;
    FILE* out = nullptr;
    FILE* in = nullptr;
    int out_fd = -1;
    Palette palette = Palette::mono;
    bool exact = false;  // the PC's colours in 24-bit colour, frames written by the host
    std::unique_ptr<StyledText> exact_text;  // the style those frames left
    std::string set_fg, set_bg;              // the colour strings curses then sends
    bool utf8 = false;
    std::array<Glyph, 256> glyphs{};
    ColourPairs pairs;
    bool shape_caps = false;  // the terminal can set the cursor's shape

    // What the terminal shows.
    bool valid = false;
    std::array<std::uint8_t, kFrameRows * kFrameCols * 2> shown{};
    int shown_mode = -1;
    bool shown_blink = true;
    int cursor_vis = -1;  // curs_set value in force, -1 unknown
    int cursor_shape = -1;
    int cursor_row = -1, cursor_col = -1;

    bool small = false;      // the size notice is showing
    bool hung_up = false;    // the terminal has gone: its input hung up or failed
    bool suspended = false;  // handed to a command (suspend())
    int top = 0, left = 0;   // where the screen's first cell is: centred
    // Centres the screen in the terminal's size; true when it moved.
    bool place();
    KeyDecoder decoder;
    std::deque<int> keys;
    std::uint16_t last_word = 0;  // the keystroke of the key byte taken last
    bool kitty = false;           // the kitty keyboard protocol is on

    // The keyboard's modes (input.cpp): the modified keys left to the
    // decoder, modifyOtherKeys on and the kitty protocol asked for; what
    // turns them off again.
    void start_key_modes();
    // The same again after a suspend(): the kitty protocol as it was.
    void resume_key_modes();
    std::string key_modes_off() const;
    void send(const std::string& bytes);

    // Starts curses on `in` and `out`; false for an unknown terminal type.
    bool start(const char* type);
    // Ends curses before it has sent anything, the shell's modes (when
    // known) put back.
    void abandon(const termios* shell, int in_fd);

    // Makes this session the one curses calls act on.
    void select() const { set_term(sp); }

    // The next curses key as an event (input.cpp).
    bool next(Event& e, int timeout_ms) override;
    // Reads keys into `out`; a resize shows or takes down the size notice.
    void pump(int timeout_ms, std::deque<int>& out);

    // The rows of `p` that show anything, down to its cursor's row, as
    // bytes for the terminal's normal screen (final_rows.cpp).
    std::string final_rows(const ScreenPicture& p);

    // Whether `want` and the terminal say to draw the PC's exact colours
    // (exact_colours.cpp).
    bool use_exact_colours(Rgb want);
    // present() for those, without curses (exact_frame.cpp).
    bool present_exact(const ScreenPicture& p);

    void show_notice();  // size_notice.cpp
    void on_resize();
};

}  // namespace pc::term
