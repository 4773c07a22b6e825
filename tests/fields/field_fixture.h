// A bordered window with one field in it, in a field attribute and fill
// character that differ from the window's own.
#pragma once
#include <gtest/gtest.h>
#include <zenfold/pc/headless.h>

#include <string>
#include <utility>

#include "common/key_script.h"
#include "zenfold/input.h"
#include "zenfold/screen.h"

class FieldTest : public ::testing::Test {
protected:
    static constexpr int kRow = 1, kCol = 2;               // inside the window
    static constexpr int kScreenRow = 7, kScreenCol = 13;  // the same cell on screen
    static constexpr int kAttr = 0x70;

    void SetUp() override {
        zf::fldattr(kAttr);
        zf::fldchar('_');
        w = zf::wopen(5, 10, 9, 50, 1);
        ASSERT_NE(w, -1);
    }

    // The field's characters on screen; every cell must be in the field attribute.
    std::string shown(int width) const {
        std::string s;
        for (int c = 0; c < width; ++c) {
            const pc::Cell cell = h.cell(kScreenRow, kScreenCol + c);
            EXPECT_EQ(cell.attr, kAttr) << "field cell " << c;
            s += static_cast<char>(cell.ch);
        }
        return s;
    }

    // The cursor on the field's cell `index`.
    static std::pair<int, int> at(int index) { return {kScreenRow, kScreenCol + index}; }

    pc::Headless& h = pc::headless();
    int w = -1;
};
