// A program linked with the terminal host runs in the terminal unless it
// installs another host first.
#include "pc/terminal/terminal_host.h"

namespace pc {

std::unique_ptr<Host> make_default_host() {
    return make_terminal_host();
}

}  // namespace pc
