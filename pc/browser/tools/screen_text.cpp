// The headless host's text of a given screen: the 4000 bytes of page 0
// from a file, printed as a reader sees them (CP437 shown as UTF-8). The
// browser edition's tests hold the page's text layer to it.
//   zenfold_screen_text CELLS
#include <cstdio>
#include <exception>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "zenfold/pc/headless.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CELLS\n", argv[0]);
        return 2;
    }
    try {
        std::ifstream in(argv[1], std::ios::binary);
        if (!in) throw std::runtime_error(std::string("cannot read ") + argv[1]);
        const std::vector<char> cells{std::istreambuf_iterator<char>(in),
                                      std::istreambuf_iterator<char>()};
        if (cells.size() != 4000) throw std::runtime_error("CELLS must hold 4000 bytes");
        pc::Headless& h = pc::headless();
        for (int i = 0; i < 2000; ++i)
            h.poke(i / 80, i % 80,
                   {static_cast<unsigned char>(cells[i * 2]),
                    static_cast<unsigned char>(cells[i * 2 + 1])});
        std::fputs(h.screen_text(0, 0, 24, 79).c_str(), stdout);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zenfold_screen_text: %s\n", e.what());
        return 1;
    }
    return 0;
}
