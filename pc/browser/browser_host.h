// The browser host: the machine in a web page (web/), its screen drawn on
// a canvas, its keys from the page's key events, its clock the browser's,
// its speaker the page's audio and its printer pages beside the screen.
#pragma once
#include <memory>

#include "pc/machine/host.h"

namespace pc {

std::unique_ptr<Host> make_browser_host();

}  // namespace pc
