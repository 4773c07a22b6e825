/*
 * Keeps a copy of video memory from the moment before the screen is restored. The linker's --wrap
 * sends calls of the routine to the __wrap_ function, which reaches the original by its __real_
 * name. Both readers share the one global copy, which each new call replaces.
 */
#include "monkey/screen_beneath.h"

#include <zenfold/pc/headless.h>

// The wrapped routine is zf::scrrestore(), by its mangled name.
extern "C" void __real__ZN2zf10scrrestoreEv();

namespace monkey {
namespace {
std::vector<unsigned char> g_beneath;
}

const std::vector<unsigned char>& screen_beneath() {
    return g_beneath;
}

std::string beneath_text(int from, int to) {
    std::string s;
    for (int r = from; r <= to && !g_beneath.empty(); ++r) {
        s += (r < 10 ? " " : "") + std::to_string(r) + "|";
        for (int c = 0; c < 80; ++c) {
            // A cell is two bytes, character first: row 1, column 0 is at byte 160.
            const unsigned char ch = g_beneath[(r * 80 + c) * 2];
            s += ch >= ' ' && ch <= '~' ? static_cast<char>(ch) : '?';
        }
        s += "|\n";
    }
    return s;
}

}  // namespace monkey

extern "C" void __wrap__ZN2zf10scrrestoreEv() {
    // The copy must come first, since the restore overwrites what it is meant to record.
    monkey::g_beneath = pc::headless().vram();
    __real__ZN2zf10scrrestoreEv();
}
