// The demonstration's screen the moment it starts to leave (its first
// zf::pmclose, from demoexit): the main screen as Esc leaves it, to be
// compared with the one start-up draws. Every screen the run visited came
// back to it, so a picture one of them left behind shows here. The demo's
// monkey links with -Wl,--wrap for it (see CMakeLists.txt).
#pragma once
#include <string>

namespace monkey {

// What differs from the main screen as it was when Esc left the menu: the
// help, clock and menu windows as start-up draws them, the bar taken off
// (Esc redraws the option it was on plainly), the cursor hidden. The
// clock's characters are left out, being the time of its last drawing;
// on a monochrome display (mode 7) only characters count. Empty when
// nothing; "not seen" when the demonstration never began to leave.
std::string main_screen_faults(int mode);

}  // namespace monkey
