// The glyph atlas the web page draws with: the 256 characters of code page
// 437 as the screenshot renderer draws them, white on black, each alone in
// the middle of a block of 3 x 3 cells, so that what a glyph draws beyond
// its own cell is kept and no neighbour's reaches it. Each character comes
// twice, in an odd column (block 2c) and in an even one (block 2c + 1),
// since the renderer lays its shades' dots on the screen's pixels, not the
// cell's, and a cell's left edge is odd or even with its column. 208 blocks
// fill a screen, so the atlas is three pictures, PREFIX-0.png to -2.png.
// Taking the glyphs from the renderer itself is what makes the page's
// screen and a headless screenshot agree pixel for pixel.
#include <cstdio>
#include <exception>
#include <string>

#include "zenfold/pc/headless.h"

namespace {

// An even number a row, so that an even block is always in an odd column.
constexpr int kBlocksPerRow = 26, kBlocksPerShot = kBlocksPerRow * 8;
constexpr int kBlocks = 256 * 2;
static_assert(kBlocksPerRow % 2 == 0);

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s PREFIX\n", argv[0]);
        return 2;
    }
    try {
        pc::Headless& h = pc::headless();
        for (int shot = 0; shot * kBlocksPerShot < kBlocks; ++shot) {
            h.fill(0, 0x00);
            for (int b = 0; b < kBlocksPerShot; ++b) {
                const int block = shot * kBlocksPerShot + b;
                if (block >= kBlocks) break;
                h.poke(b / kBlocksPerRow * 3 + 1, b % kBlocksPerRow * 3 + 1,
                       {static_cast<unsigned char>(block / 2), 0x0F});
            }
            h.screenshot(std::string(argv[1]) + "-" + std::to_string(shot) + ".png");
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zenfold_glyph_atlas: %s\n", e.what());
        return 1;
    }
    return 0;
}
