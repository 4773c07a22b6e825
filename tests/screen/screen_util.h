// Helpers for the screen tests: screen snapshots, a known background
// pattern, and readable failure messages.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "common/screen_picture.h"
#include "pc/machine/machine.h"
#include "screen/wintable.h"
#include "zenfold/pc/headless.h"
#include "zenfold/screen.h"

namespace screentest {

using picture::attrs;
using picture::lines;
using picture::repeat;
using picture::text;

using Screen = std::vector<unsigned char>;  // 4000 bytes, as video memory holds them

inline Screen snap() {
    return pc::headless().vram();
}

// A background that differs in character and attribute from cell to cell.
inline void pattern(unsigned seed = 0) {
    auto& h = pc::headless();
    for (int r = 0; r < 25; ++r)
        for (int c = 0; c < 80; ++c) {
            const unsigned i = static_cast<unsigned>(r * 80 + c) + seed * 7919u;
            const auto ch = static_cast<unsigned char>('!' + i % 90);
            const auto attr = static_cast<unsigned char>((i * 37u + 11u) % 255u + 1u);
            h.poke(r, c, {ch, attr});
        }
}

inline std::uint8_t ch(int r, int c) {
    return pc::headless().cell(r, c).ch;
}
inline std::uint8_t attr(int r, int c) {
    return pc::headless().cell(r, c).attr;
}

// The characters of screen row r from column c0 to c1 inclusive, as bytes.
inline std::string chars(int r, int c0, int c1) {
    std::string s;
    for (int c = c0; c <= c1; ++c) s += static_cast<char>(ch(r, c));
    return s;
}

inline std::pair<int, int> cursor() {
    return pc::headless().cursor();
}

// Cells where two screens differ, for failure messages.
inline std::string diff(const Screen& want, const Screen& got, int limit = 12) {
    std::string out;
    int n = 0;
    for (int i = 0; i < 2000; ++i)
        if (want[2 * i] != got[2 * i] || want[2 * i + 1] != got[2 * i + 1]) {
            if (n++ < limit) {
                char buf[96];
                std::snprintf(buf, sizeof buf, "  (%d,%d) want %02X/%02X got %02X/%02X\n", i / 80,
                              i % 80, want[2 * i], want[2 * i + 1], got[2 * i], got[2 * i + 1]);
                out += buf;
            }
        }
    if (n > limit) out += "  ... " + std::to_string(n - limit) + " more\n";
    return n ? std::to_string(n) + " cells differ:\n" + out : "";
}

// The rectangle as text() shows it, but each cell that still shows the
// background (character and attribute) as '.': what the windows put over it.
inline std::string over(const Screen& background, int top, int left, int bottom, int right) {
    const Screen now = snap();
    std::string s;
    for (int r = top; r <= bottom; ++r) {
        if (r > top) s += '\n';
        for (int c = left; c <= right; ++c) {
            const int i = 2 * (r * 80 + c);
            if (now[i] == background[i] && now[i + 1] == background[i + 1])
                s += '.';
            else
                s += pc::cp437_utf8(now[i]);
        }
    }
    return s;
}

// Cells inside (inside = true) or outside the rectangle where the screen
// differs from want, for "the rest is untouched" checks.
inline std::string diff_in(const Screen& want, int top, int left, int bottom, int right,
                           bool inside = true) {
    Screen masked = snap();
    for (int r = 0; r < 25; ++r)
        for (int c = 0; c < 80; ++c) {
            const bool in = r >= top && r <= bottom && c >= left && c <= right;
            if (in != inside) {
                masked[2 * (r * 80 + c)] = want[2 * (r * 80 + c)];
                masked[2 * (r * 80 + c) + 1] = want[2 * (r * 80 + c) + 1];
            }
        }
    return diff(want, masked);
}
inline std::string diff_outside(const Screen& want, int top, int left, int bottom, int right) {
    return diff_in(want, top, left, bottom, right, false);
}

#define EXPECT_SCREEN(want) \
    EXPECT_EQ(screentest::diff((want), screentest::snap()), "") << pc::headless().dump()

// The machine fresh, in the given mode, before the library's first look.
inline void fresh(int mode = 3) {
    pc::headless();
    pc::headless().set_mode(mode);
}

inline const zf::scr::WindowSlot& slot(int w) {
    return zf::scr::table.slot[w];
}

// The stack from the lowest window to the top, through the links.
inline std::vector<int> stack_order() {
    std::vector<int> v;
    int k = zf::scr::table.top;
    if (k == -1) return v;
    while (zf::scr::table.slot[k].below != -1) k = zf::scr::table.slot[k].below;
    for (; k != -1; k = zf::scr::table.slot[k].above) v.push_back(k);
    return v;
}

}  // namespace screentest
