// DOS's answer to Ctrl-C in console input.
#include <cstdlib>

#include "pc/machine/machine.h"

namespace pc {

void dos_break() {
    if (dos_break_handler()) return;
    // The exit handlers give the terminal back, as for any other end.
    std::exit(130);
}

}  // namespace pc
