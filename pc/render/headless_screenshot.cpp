// The headless host's screenshot: the machine's screen as the renderer
// draws it.
#include "pc/machine/screen_picture.h"
#include "pc/render/screen_image.h"
#include "zenfold/pc/headless.h"

namespace pc {

void Headless::screenshot(const std::string& path, Shot shot) const {
    render::ScreenView v;
    v.picture = screen_picture();
    v.frame = shot.frame;
    v.cursor = shot.cursor;
    std::string why;
    if (!render::write_screen_png(v, path, &why)) throw std::runtime_error("screenshot: " + why);
}

}  // namespace pc
