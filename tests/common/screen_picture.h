// Pictures of the screen for expectations: the characters of a rectangle as
// a reader sees them, and its attributes as a grid of letters or of hex
// digits, so that a box in a test reads like a box.
#pragma once
#include <zenfold/pc/cp437.h>
#include <zenfold/pc/headless.h>

#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace picture {

// The characters from (top, left) to (bottom, right), corners included,
// one line a row: "┌─┐\n│x│\n└─┘".
inline std::string text(int top, int left, int bottom, int right) {
    return pc::headless().screen_text(top, left, bottom, right);
}

// One letter an attribute: {0x1F, 't'} shows each cell in 1Fh as 't'.
using Legend = std::initializer_list<std::pair<int, char>>;

// The attributes of the rectangle, one letter a cell through the legend and
// '?' for an attribute the legend does not name, one line a row.
inline std::string attrs(int top, int left, int bottom, int right, Legend legend) {
    std::string s;
    for (int r = top; r <= bottom; ++r) {
        if (r > top) s += '\n';
        for (int c = left; c <= right; ++c) {
            const int a = pc::headless().cell(r, c).attr;
            char shown = '?';
            for (const auto& [attr, letter] : legend)
                if (attr == a) shown = letter;
            s += shown;
        }
    }
    return s;
}

// The attributes of the rectangle in hex, two digits a cell, cells apart by
// a blank, one line a row: "1F 1F 70".
inline std::string attrs(int top, int left, int bottom, int right) {
    std::string s;
    for (int r = top; r <= bottom; ++r) {
        if (r > top) s += '\n';
        for (int c = left; c <= right; ++c) {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%02X", pc::headless().cell(r, c).attr);
            if (c > left) s += ' ';
            s += hex;
        }
    }
    return s;
}

// A glyph or text n times over: repeat(3, "─") is "───".
inline std::string repeat(int n, std::string_view glyphs) {
    std::string s;
    for (int i = 0; i < n; ++i) s += glyphs;
    return s;
}

// n lines, each the same: for a uniform rectangle.
inline std::string lines(int n, std::string_view line) {
    std::string s;
    for (int i = 0; i < n; ++i) {
        if (i > 0) s += '\n';
        s += line;
    }
    return s;
}

// Cells outside the rectangle whose character or attribute differs from
// `before` (4000 bytes of video memory): 0 when the rest of the screen is
// untouched.
inline int changed_outside(const std::vector<unsigned char>& before, int top, int left, int bottom,
                           int right) {
    int n = 0;
    for (int r = 0; r < 25; ++r)
        for (int c = 0; c < 80; ++c) {
            if (r >= top && r <= bottom && c >= left && c <= right) continue;
            const pc::Cell cell = pc::headless().cell(r, c);
            n += cell.ch != before[2 * (r * 80 + c)] || cell.attr != before[2 * (r * 80 + c) + 1];
        }
    return n;
}

// Code page bytes (the printer's, a buffer's) as a reader sees them.
inline std::string cp437(std::string_view bytes) {
    std::string s;
    for (unsigned char b : bytes) s += pc::cp437_utf8(b);
    return s;
}

}  // namespace picture
