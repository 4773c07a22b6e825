// A headless screenshot of a given screen: the 4000 bytes of page 0 from a
// file, in a video mode, with or without the cursor. The browser edition's
// tests hold the page's own drawing of the same screen to it.
//   zenfold_screen_png CELLS OUT.png MODE [ROW COL TOP BOTTOM]
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "zenfold/pc/headless.h"
#include "zenfold/pc/services.h"

int main(int argc, char** argv) {
    if (argc != 4 && argc != 8) {
        std::fprintf(stderr, "usage: %s CELLS OUT.png MODE [ROW COL TOP BOTTOM]\n", argv[0]);
        return 2;
    }
    try {
        std::ifstream in(argv[1], std::ios::binary);
        const std::vector<char> cells{std::istreambuf_iterator<char>(in),
                                      std::istreambuf_iterator<char>()};
        if (cells.size() != 4000) throw std::runtime_error("CELLS must hold 4000 bytes");
        pc::Headless& h = pc::headless();
        h.set_mode(std::atoi(argv[3]));
        for (int i = 0; i < 2000; ++i)
            h.poke(i / 80, i % 80,
                   {static_cast<unsigned char>(cells[i * 2]),
                    static_cast<unsigned char>(cells[i * 2 + 1])});
        pc::Shot shot;
        if (argc == 8) {
            // The cursor's scan lines as its BIOS type, then its place.
            pc::Regs r;
            r.ah = 0x01;
            r.ch = static_cast<unsigned char>(std::atoi(argv[6]));
            r.cl = static_cast<unsigned char>(std::atoi(argv[7]));
            pc::int86(0x10, r);
            r.ah = 0x02;
            r.bh = 0;
            r.dh = static_cast<unsigned char>(std::atoi(argv[4]));
            r.dl = static_cast<unsigned char>(std::atoi(argv[5]));
            pc::int86(0x10, r);
            shot.cursor = true;
        }
        h.screenshot(argv[2], shot);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zenfold_screen_png: %s\n", e.what());
        return 1;
    }
    return 0;
}
