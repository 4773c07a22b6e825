// The glyph atlas the web page draws with: the 256 characters of code page
// 437 as the screenshot renderer draws them, white on black, each alone in
// the middle of a block of 3 x 3 cells, so that what a glyph draws beyond
// its own cell is kept and no neighbour's reaches it. 208 blocks fill a
// screen, so the atlas is two pictures, PREFIX-0.png and PREFIX-1.png.
// Taking the glyphs from the renderer itself is what makes the page's
// screen and a headless screenshot agree pixel for pixel.
#include <cstdio>
#include <exception>
#include <string>

#include "zenfold/pc/headless.h"

namespace {

constexpr int kBlocksPerRow = 26, kBlocksPerShot = kBlocksPerRow * 8;

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s PREFIX\n", argv[0]);
        return 2;
    }
    try {
        pc::Headless& h = pc::headless();
        for (int shot = 0; shot * kBlocksPerShot < 256; ++shot) {
            h.fill(0, 0x00);
            for (int b = 0; b < kBlocksPerShot; ++b) {
                const int c = shot * kBlocksPerShot + b;
                if (c > 255) break;
                h.poke(b / kBlocksPerRow * 3 + 1, b % kBlocksPerRow * 3 + 1,
                       {static_cast<unsigned char>(c), 0x0F});
            }
            h.screenshot(std::string(argv[1]) + "-" + std::to_string(shot) + ".png");
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zenfold_glyph_atlas: %s\n", e.what());
        return 1;
    }
    return 0;
}
