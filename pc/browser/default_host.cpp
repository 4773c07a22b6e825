// A program built for the browser gets the page as its screen, keyboard,
// clock, speaker and printer.
#include "pc/browser/browser_host.h"

namespace pc {

std::unique_ptr<Host> make_default_host() {
    return make_browser_host();
}

}  // namespace pc
