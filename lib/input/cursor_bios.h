// Reading and setting the page-0 cursor position as one word, row in the
// high byte: what both forms of cursave/currestore keep.
#pragma once
#include <cstdint>

namespace zf {

std::uint16_t cursor_word();
void set_cursor_word(std::uint16_t position);

}  // namespace zf
