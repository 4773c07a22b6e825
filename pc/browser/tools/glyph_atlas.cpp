// The glyph atlas the web page draws with: the 256 characters of code page
// 437 as the screenshot renderer draws them, 32 a row in white on black,
// 9x16 pixels each. Taking them from the renderer itself is what makes the
// page's screen and a headless screenshot agree pixel for pixel.
#include <cstdio>
#include <exception>

#include "zenfold/pc/headless.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s atlas.png\n", argv[0]);
        return 2;
    }
    try {
        pc::Headless& h = pc::headless();
        h.fill(0, 0x00);
        for (int c = 0; c < 256; ++c) h.poke(c / 32, c % 32, {static_cast<unsigned char>(c), 0x0F});
        h.screenshot(argv[1]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zenfold_glyph_atlas: %s\n", e.what());
        return 1;
    }
    return 0;
}
