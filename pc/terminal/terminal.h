// One curses session on a terminal: shows frames of the PC's text screen,
// reads keys, and shows the host's own notices. Its users never see
// <curses.h>, so tests and benchmarks can drive it on a pseudo-terminal.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "pc/machine/screen_picture.h"
#include "zenfold/pc/text_screen.h"

namespace pc::term {

enum class Palette {
    colour16,  // attribute colours 0-15 as terminal colours 0-15
    colour8,   // colours 0-7, intensity as bold
    mono,      // no colours: the monochrome display's attributes
};

// The text screen's size in character cells.
inline constexpr int kFrameRows = kScreenRows, kFrameCols = kScreenColumns;

class Terminal {
public:
    // Whether to draw in UTF-8.
    enum class Utf8 {
        locale,  // as the locale's character set says
        probe,   // that, or when it is not UTF-8, as the terminal answers (utf8_probe.h)
        on,      // always
        off,     // never: the locale's characters and the line-drawing set
    };
    enum class Rgb {
        detect,  // when COLORTERM or the terminal's description says it takes them
        on,
        off,
    };
    struct Options {
        int in_fd = 0, out_fd = 1;
        const char* type = nullptr;  // terminfo name; nullptr: $TERM
        bool no_color = false;       // NO_COLOR: render as monochrome
        // Other than `locale`, the session may set LC_CTYPE to C.UTF-8 or
        // C, so that curses encodes (or does not encode) in UTF-8.
        Utf8 utf8 = Utf8::locale;
        // The PC's own colours, exactly, where the terminal takes 24-bit
        // colour; otherwise the terminal's 16, which follow its theme.
        Rgb rgb = Rgb::detect;
    };
    // Starts the session (alternate screen, keypad, no echo). Returns
    // nullptr with a one-line reason when the terminal cannot be used (no
    // TERM, an unknown one, one that cannot move the cursor); the terminal
    // is then left as it was.
    static std::unique_ptr<Terminal> open(const Options& opt, std::string* error);
    ~Terminal();  // restores the terminal
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

    Palette palette() const;
    bool exact_colours() const;  // drawing the PC's palette in 24-bit colour
    int rows() const;
    int cols() const;
    bool too_small() const;  // the notice is showing instead of the screen

    // Writes to the terminal what differs from the last picture, centred
    // in a terminal larger than the screen; an unchanged picture writes
    // nothing. Returns whether anything was sent.
    bool present(const ScreenPicture& p);

    // Reads input, waiting up to timeout_ms (negative: until some comes),
    // into the key queue.
    void read_input(int timeout_ms);
    bool key_ready() const;
    // The terminal has gone (hung up): no key will ever come.
    bool hung_up() const;
    int pop_key();
    // The keystroke (INT 16h function 10h's) of the key byte popped last
    // when the decoder knew one other than the usual for its bytes, else 0.
    std::uint16_t key_word() const;
    // A mouse report is waiting; the next one, on the screen's cells.
    bool mouse_ready() const;
    bool take_mouse(int& row, int& col, int& buttons, int& wheel);
    // The shift keys and locks (INT 16h function 12h's), where the
    // terminal reports them (the kitty protocol); else 0.
    int shift_state() const;

    void beep();
    // Shows `lines` over the bottom of the screen and waits for one of the
    // keys in `choices` (compared case-blind); returns it in upper case.
    // Returns 0 when the terminal has gone (no answer will ever come).
    char ask(const std::vector<std::string>& lines, std::string_view choices);
    // Shows `line` over the bottom line of the screen, at once and without
    // waiting; the program's next drawing there covers it.
    void note(const std::string& line);

    // Gives the terminal back to the shell's modes, as it was before the
    // session (its normal screen, cooked input, the cursor shown), for a
    // command the program runs. resume() takes it again: the next
    // present() draws the whole screen, at the size the terminal has then.
    void suspend();
    void resume();

    // Ends the session now (also done by the destructor). With `left`, the
    // rows of that picture which show anything are then written to the
    // terminal's normal screen, in their colours.
    void close(const ScreenPicture* left = nullptr);

private:
    struct Impl;
    explicit Terminal(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace pc::term
