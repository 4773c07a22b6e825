#include <gtest/gtest.h>
#include <zenfold/pc/headless.h>

#include <vector>

#include "zenfold/input.h"

namespace {

// Every character and attribute different from its neighbours.
void paint_pattern(pc::Headless& h) {
    for (int r = 0; r < 25; ++r)
        for (int c = 0; c < 80; ++c)
            h.poke(r, c,
                   {static_cast<unsigned char>(r * 80 + c), static_cast<unsigned char>(r * 7 + c)});
}

TEST(ScreenSave, RestoreBringsBackEveryByte) {
    auto& h = pc::headless();
    paint_pattern(h);
    const std::vector<unsigned char> before = h.vram();
    zf::scrsave();
    h.fill('x', 0x1F);
    zf::scrrestore();
    EXPECT_EQ(h.vram(), before);

    // The copy is gone: a second restore does nothing.
    h.fill('y', 0x70);
    const std::vector<unsigned char> drawn = h.vram();
    zf::scrrestore();
    EXPECT_EQ(h.vram(), drawn);
}

TEST(ScreenSave, LatestSaveIsTheOneRestored) {
    auto& h = pc::headless();
    h.fill('a', 0x07);
    zf::scrsave();
    paint_pattern(h);
    const std::vector<unsigned char> second = h.vram();
    zf::scrsave();
    h.fill('b', 0x4E);
    zf::scrrestore();
    EXPECT_EQ(h.vram(), second);
}

TEST(ScreenSave, RestoreWithoutSaveDoesNothing) {
    auto& h = pc::headless();
    paint_pattern(h);
    const std::vector<unsigned char> before = h.vram();
    zf::scrrestore();
    EXPECT_EQ(h.vram(), before);
}

TEST(ScreenSave, NoCopyWhenTheHeapIsExhausted) {
    auto& h = pc::headless();
    h.fill('a', 0x07);
    zf::scrsave();
    h.fail_allocs(0);
    zf::scrsave();  // the earlier copy is released, no new one kept
    h.fill('b', 0x4E);
    const std::vector<unsigned char> drawn = h.vram();
    zf::scrrestore();
    EXPECT_EQ(h.vram(), drawn);

    zf::scrsave();  // the heap works again
    h.fill('c', 0x07);
    zf::scrrestore();
    EXPECT_EQ(h.vram(), drawn);
}

}  // namespace
