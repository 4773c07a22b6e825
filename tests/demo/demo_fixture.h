// Running the demonstration on the headless host, and the main screen it
// must show whenever the main menu waits, built cell by cell.
#pragma once
#include <gtest/gtest.h>
#include <zenfold/pc/headless.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "demo/demo_main.h"

namespace demotest {

// The screen as 2000 cells, for building what a screen should show.
class Screen {
public:
    Screen() { fill(' ', 0x07); }
    void fill(unsigned char ch, unsigned char attr) { cells.fill({ch, attr}); }
    void put(int row, int col, const std::string& s, int attr) {
        for (unsigned char c : s) cells[row * 80 + col++] = {c, static_cast<unsigned char>(attr)};
    }
    // A bordered window with a blank inside; corners and lines as the
    // PC's characters: top-left, top-right, bottom-left, bottom-right,
    // horizontal, vertical.
    void window(int top, int left, int bottom, int right, const int (&b)[6], int border_attr,
                int text_attr) {
        for (int r = top; r <= bottom; ++r)
            for (int c = left; c <= right; ++c) {
                int ch = ' ', attr = text_attr;
                if (r == top || r == bottom || c == left || c == right) {
                    attr = border_attr;
                    ch = (r == top || r == bottom) ? b[4] : b[5];
                    if (r == top && c == left) ch = b[0];
                    if (r == top && c == right) ch = b[1];
                    if (r == bottom && c == left) ch = b[2];
                    if (r == bottom && c == right) ch = b[3];
                }
                cells[r * 80 + c] = {static_cast<unsigned char>(ch),
                                     static_cast<unsigned char>(attr)};
            }
    }
    // Centred on a window row the way the library centres: from inner
    // column (last inner column - length) / 2 + 1.
    void centre(int screen_row, int inner_left, int inner_width, const std::string& s, int attr) {
        const int len = static_cast<int>(s.size());
        put(screen_row, inner_left + (inner_width - 1 - len) / 2 + 1, s, attr);
    }
    pc::Cell at(int row, int col) const { return cells[row * 80 + col]; }

    std::array<pc::Cell, 2000> cells;
};

inline constexpr int kSingle[6] = {218, 191, 192, 217, 196, 179};
inline constexpr int kDoubleTop[6] = {213, 184, 212, 190, 205, 179};
inline constexpr int kDouble[6] = {201, 187, 200, 188, 205, 186};

// The clock's two lines for a time of day given in milliseconds.
inline std::string date_line(int month, int day, int year) {
    char s[32];
    std::snprintf(s, sizeof s, " Date: %02d/%02d/%d", month, day, year - 1900);
    return s;
}
inline std::string time_line(long ms_of_day) {
    const long s = ms_of_day / 1000;
    char line[32];
    std::snprintf(line, sizeof line, " Time: %02ld:%02ld:%02ld", s / 3600, s / 60 % 60, s % 60);
    return line;
}

// The help window with one help set.
inline void help_window(Screen& s, const char* const (&lines)[3]) {
    s.window(20, 6, 24, 74, kDoubleTop, 0x4F, 0x4F);
    for (int r = 0; r < 3; ++r) s.centre(21 + r, 7, 67, lines[r], 0x4F);
}

inline const char* const kHelpMenu[3] = {
    "From the main menu you can select the option you'd like",
    "by using the up and down arrow keys, space and backspace,",
    "or by hitting the first letter of the option's name."};
inline const char* const kHelpEnter[3] = {"", "Hit the enter key when you are ready to go on.", ""};
inline const char* const kHelpTimed[3] = {"", "Hit any key or wait for the program to continue.",
                                          ""};

// The main menu's screen: help set 0, the clock showing `date` and `time`,
// and the menu with its bar on the first option.
inline Screen main_screen(const std::string& date, const std::string& time) {
    Screen s;
    help_window(s, kHelpMenu);
    s.window(1, 61, 4, 78, kSingle, 0x20, 0x20);
    s.put(2, 62, date, 0x20);
    s.put(3, 62, time, 0x20);

    constexpr int kTop = 6, kLeft = 26, kRight = 48, kWidth = 21;
    s.window(kTop, kLeft, kTop + 11, kRight, kSingle, 0x0F, 0x1F);
    s.put(kTop, kLeft + 5, "\xB4 Main Menu \xC3", 0x0F);
    const char* const options[10] = {
        "General Information", nullptr, "Windows",        "Sound", "Menuing",
        "Directory Access",    "Input", "Other Features", nullptr, "Quillmere Software"};
    for (int i = 0; i < 10; ++i) {
        const int row = kTop + 1 + i;
        if (!options[i]) {
            s.put(row, kLeft, "\xC3" + std::string(kWidth, '\xC4') + "\xB4", 0x0F);
            continue;
        }
        const std::string o = options[i];
        const int pad = (kWidth - static_cast<int>(o.size())) / 2;
        const std::string line =
            std::string(pad, ' ') + o + std::string(kWidth - pad - o.size(), ' ');
        s.put(row, kLeft + 1, line, i == 0 ? 0x71 : 0x1F);
    }
    return s;
}

// Cells that differ, as readable lines.
inline std::string differences(const Screen& want, const pc::Headless& h) {
    std::string out;
    int shown = 0;
    for (int r = 0; r < 25; ++r)
        for (int c = 0; c < 80; ++c) {
            const pc::Cell got = h.cell(r, c), w = want.at(r, c);
            if (got.ch == w.ch && got.attr == w.attr) continue;
            if (++shown > 20) return out + "...\n";
            char line[96];
            std::snprintf(line, sizeof line, "(%d,%d): %02X/%02X, want %02X/%02X\n", r, c, got.ch,
                          got.attr, w.ch, w.attr);
            out += line;
        }
    return out;
}

// A scratch drive C: per test, and the demonstration run until its key
// script runs out.
class Demo : public ::testing::Test {
protected:
    void SetUp() override { h.set_time(2026, 12, 20, 14, 5, 0, 50); }

    void run() { EXPECT_THROW(zfkdemo_main(), pc::ScriptExhausted); }

    // The clock as it was last drawn: just before the key script ran out.
    std::string clock_time() const { return time_line(kStartMs + h.now_ms() - 1); }
    std::string clock_date() const { return date_line(12, 20, 2026); }

    void expect_main_screen() {
        const std::string diff = differences(main_screen(clock_date(), clock_time()), h);
        EXPECT_EQ(diff, "") << h.dump();
        EXPECT_FALSE(h.cursor_visible());
    }

    // Keys far enough apart that the clock draws between them.
    void keys(const std::vector<int>& ks) {
        for (int k : ks) {
            h.wait(200);
            if (k >= 0x100)
                h.scan(k - 0x100);
            else
                h.key(k);
        }
    }

    static constexpr long kStartMs = (14 * 3600L + 5 * 60) * 1000 + 500;
    pc::Headless& h = pc::headless();
};

inline constexpr int kEnter = 13, kEsc = 27, kExt = 0x100;

}  // namespace demotest
