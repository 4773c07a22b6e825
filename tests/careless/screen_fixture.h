// A patterned screen to show what a careless call drew, and where.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zenfold/pc/headless.h"
#include "zenfold/pc/text_screen.h"

namespace careless {

// A background that differs from cell to cell in character and attribute.
inline void paint() {
    for (int r = 0; r < pc::kScreenRows; ++r)
        for (int c = 0; c < pc::kScreenColumns; ++c) {
            const int i = r * pc::kScreenColumns + c;
            pc::headless().poke(r, c,
                                {static_cast<unsigned char>('!' + i % 90),
                                 static_cast<unsigned char>(1 + (i * 37) % 254)});
        }
}

// The cells that differ from `before`, outside the rectangle given (pass an
// empty one, top > bottom, to count every cell), as "(row,col)" each.
inline std::string changed_outside(const std::vector<unsigned char>& before, int top = 1,
                                   int left = 1, int bottom = 0, int right = 0) {
    const std::vector<unsigned char> now = pc::headless().vram();
    std::string out;
    for (int i = 0; i < pc::kScreenRows * pc::kScreenColumns; ++i) {
        const int r = i / pc::kScreenColumns, c = i % pc::kScreenColumns;
        if (r >= top && r <= bottom && c >= left && c <= right) continue;
        if (now[2 * i] != before[2 * i] || now[2 * i + 1] != before[2 * i + 1])
            out += "(" + std::to_string(r) + "," + std::to_string(c) + ")";
    }
    return out;
}

}  // namespace careless
