// The screen as the program left it beneath its windows: taken the moment
// it calls zf::scrrestore to put the user's screen back, when every window
// it opened should be closed again. The restore would hide a window that
// gave back the wrong picture; this is where the residue shows. The
// monkeys link with -Wl,--wrap for it (see CMakeLists.txt).
#pragma once
#include <string>
#include <vector>

namespace monkey {

// The 4000 bytes at the last scrrestore call; empty before the first.
const std::vector<unsigned char>& screen_beneath();

// Rows `from` to `to` of the screen beneath as text, one line a row, for
// failure messages.
std::string beneath_text(int from, int to);

}  // namespace monkey
