// Hiding the hardware cursor by parking it below the screen.
#pragma once
#include "zenfold/pc/text_screen.h"
#include "zenfold/screen.h"

namespace zf::internal {

inline void park_cursor() {
    gotoxy(pc::kCursorParkRow, 0);
}

}  // namespace zf::internal
