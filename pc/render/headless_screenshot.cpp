// The headless host's screenshot: the machine's screen as the renderer
// draws it.
#include "pc/machine.h"
#include "pc/render/screen_image.h"
#include "zenfold/pc/headless.h"

namespace pc {

void Headless::screenshot(const std::string& path, Shot shot) const {
    const Machine& m = machine();
    render::ScreenView v;
    v.cells = m.vram.data();
    v.mode = m.mode;
    v.blink = (m.mode_ctl & 0x20) != 0;
    v.frame = shot.frame;
    v.cursor = shot.cursor && !cursor_hidden();
    v.cursor_row = video_cursor().row, v.cursor_col = video_cursor().col;
    v.cursor_start = video_cursor().start, v.cursor_end = video_cursor().end;
    std::string why;
    if (!render::write_screen_png(v, path, &why)) throw std::runtime_error("screenshot: " + why);
}

}  // namespace pc
