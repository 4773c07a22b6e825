// The paper printed pages are laid on: Letter or A4, and where the
// printer's grid of 10 characters an inch and 6 lines an inch sits on it.
#pragma once
#include <string>

namespace pc::render {

enum class Paper { letter, a4 };

struct PaperSize {
    double width, height;  // points
};
PaperSize paper_size(Paper paper);
// ZENFOLD_PAPER: a4 or letter (in any case), Letter when unset or empty.
// False, with one line saying why, for any other value.
bool parse_paper(const char* value, Paper* paper, std::string* error);
// The paper ZENFOLD_PAPER names; Letter when it names none.
Paper paper_from_environment();
// "a4" or "letter": what parse_paper reads back.
const char* paper_name(Paper paper);

// The grid: column 0, row 0's top-left corner and a cell, in points.
constexpr double kColumnWidth = 72.0 / 10, kLineHeight = 72.0 / 6;
double grid_left(Paper paper);
double grid_top(Paper paper);

}  // namespace pc::render
