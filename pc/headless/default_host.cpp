// A program linked with the headless host alone (the tests) gets it
// without asking: nothing it does can reach a terminal.
#include "pc/headless/headless_host.h"

namespace pc {

std::unique_ptr<Host> make_default_host() {
    return std::make_unique<HeadlessHost>();
}

}  // namespace pc
