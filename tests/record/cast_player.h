// An asciicast played into a terminal emulator (libvterm), for the tests
// that hold a cast to the screens it was made from.
#pragma once
#include <vterm.h>

#include <fstream>
#include <string>

#include "zenfold/pc/cp437.h"

namespace recordtest {

// The string of a cast's event line: [time, "o", "..."].
inline std::string event_data(const std::string& line, double* time) {
    *time = std::stod(line.substr(1));
    const std::size_t q = line.find("\"o\", \"") + 6;
    std::string out;
    for (std::size_t i = q; i < line.size() && line[i] != '"'; ++i) {
        if (line[i] != '\\') {
            out += line[i];
            continue;
        }
        const char e = line[++i];
        if (e == 'u') {
            out += static_cast<char>(std::stoi(line.substr(i + 1, 4), nullptr, 16));
            i += 4;
        } else {
            out += e;  // \" and \\ .
        }
    }
    return out;
}

// The PC colour a terminal's palette index stands for.
inline int pc_colour(const VTermColor& c) {
    static const int kPc[8] = {0, 4, 2, 6, 1, 5, 3, 7};
    const int i = c.indexed.idx;
    return (i & 8) | kPc[i & 7];
}

// An 80 x 25 emulator fed every event of a cast, in order.
class CastPlayer {
public:
    CastPlayer() : vt_(vterm_new(25, 80)) {
        vterm_set_utf8(vt_, 1);
        screen_ = vterm_obtain_screen(vt_);
        vterm_screen_reset(screen_, 1);
    }
    ~CastPlayer() { vterm_free(vt_); }
    CastPlayer(const CastPlayer&) = delete;
    CastPlayer& operator=(const CastPlayer&) = delete;

    // Plays the file; the number of events, each later than the one
    // before or at the same time (-1 when one goes back).
    int play(const std::string& path) {
        std::ifstream in(path);
        std::getline(in, header);
        int events = 0;
        double last = -1;
        for (std::string line; std::getline(in, line); ++events) {
            double t = 0;
            const std::string data = event_data(line, &t);
            if (t < last) return -1;
            last = t;
            vterm_input_write(vt_, data.data(), data.size());
        }
        return events;
    }
    VTermScreenCell cell(int row, int col) const {
        VTermScreenCell c{};
        vterm_screen_get_cell(screen_, VTermPos{row, col}, &c);
        return c;
    }
    // The emulator's row as UTF-8 text.
    std::string row(int r) const {
        std::string s;
        for (int c = 0; c < 80; ++c) {
            const char32_t ch = cell(r, c).chars[0];
            pc::append_utf8(s, ch == 0 ? U' ' : ch);
        }
        return s;
    }
    std::string header;

private:
    VTerm* vt_;
    VTermScreen* screen_;
};

}  // namespace recordtest
