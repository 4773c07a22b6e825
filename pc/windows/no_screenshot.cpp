// The headless host's screenshot where there is no cairo to draw it.
#include <stdexcept>

#include "zenfold/pc/headless.h"

namespace pc {

void Headless::screenshot(const std::string& path, Shot) const {
    throw std::runtime_error("screenshot: " + path +
                             ": PNG pictures are not available in the Windows build");
}

}  // namespace pc
