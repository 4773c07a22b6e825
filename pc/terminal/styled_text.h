// Curses cells as bytes for the terminal, written by the host itself: the
// frames in the PC's exact colours, and the rows left when the session ends.
#pragma once
#include <curses.h>

#include <string>

namespace pc::term {

class StyledText {
public:
    // `exact`: colours as the PC's palette in 24-bit colour; otherwise the
    // terminal's own colour strings. Needs the curses session.
    explicit StyledText(bool exact);
    // Appends the cell, with what changes the terminal's style to it.
    void add(std::string& out, const cchar_t& cell);
    // Appends what puts the terminal's style back to normal.
    void end(std::string& out);
    // The style in the terminal is no longer known (say, after curses wrote).
    void forget() { known_ = false; }

private:
    // What sets these colours (-1: leave it).
    std::string colours(short fg, short bg) const;
    bool exact_;
    std::string sgr0_, smacs_, rmacs_, rev_, smul_, bold_, blink_, setaf_, setab_;
    bool known_ = false, alt_ = false;
    attr_t attrs_ = 0;
    short fg_ = -1, bg_ = -1;
};

}  // namespace pc::term
