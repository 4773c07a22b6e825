/*
 * Works in two steps that must come in this order. The wrapped pmclose copies the screen, the
 * cursor's state and a dump into globals on its first call; main_screen_faults later compares that
 * copy with the fixture's picture, not with the screen of the moment.
 */
#include "monkey/main_screen_at_exit.h"

#include <zenfold/pc/headless.h>

#include <vector>

#include "demo/demo_fixture.h"

// The wrapped routine is zf::pmclose(int), by its mangled name.
extern "C" void __real__ZN2zf7pmcloseEi(int menu);

namespace monkey {
namespace {

bool g_seen = false;
std::vector<pc::Cell> g_cells;
bool g_cursor_shown = false;
std::string g_dump;

constexpr int kClockRows[] = {2, 3}, kClockFrom = 62, kClockTo = 77;
constexpr int kMenuTop = 6, kMenuLeft = 27, kMenuRight = 47, kMenuOptions = 10;

}  // namespace

std::string main_screen_faults(int mode) {
    // Without a capture g_cells is empty, and the comparison below would index past its end.
    if (!g_seen) return "the demonstration never began to leave\n";
    demotest::Screen want = demotest::main_screen("", "");
    // Option i stands on row 7 + i, one below the menu's top edge, so the first starts at cell 7 *
    // 80 + 27 = 587.
    for (int i = 0; i < kMenuOptions; ++i)  // the bar taken off: options in 1Fh
        for (int c = kMenuLeft; c <= kMenuRight; ++c)
            if (want.cells[(kMenuTop + 1 + i) * 80 + c].attr == 0x71)
                want.cells[(kMenuTop + 1 + i) * 80 + c].attr = 0x1F;
    std::string faults;
    int shown = 0;
    for (int r = 0; r < 25; ++r)
        for (int c = 0; c < 80; ++c) {
            const pc::Cell w = want.at(r, c), got = g_cells[r * 80 + c];
            const bool clock_text =
                (r == kClockRows[0] || r == kClockRows[1]) && c >= kClockFrom && c <= kClockTo;
            // On a monochrome display the windows' attributes are mapped and
            // the text drawn into them is not: the characters alone count.
            const bool attr_sound = mode == 7 || got.attr == w.attr;
            if (attr_sound && (clock_text || got.ch == w.ch)) continue;
            // Every difference is counted but only the first ten are described; the dump added at
            // the end shows the rest.
            if (++shown <= 10)
                faults += "main screen at exit, cell " + std::to_string(r) + "," +
                          std::to_string(c) + ": " + std::to_string(got.ch) + "/" +
                          std::to_string(got.attr) + ", want " + std::to_string(w.ch) + "/" +
                          std::to_string(w.attr) + "\n";
        }
    if (g_cursor_shown) faults += "the cursor shows on the main screen at exit\n";
    if (!faults.empty()) faults += g_dump;
    return faults;
}

}  // namespace monkey

extern "C" void __wrap__ZN2zf7pmcloseEi(int menu) {
    using namespace monkey;
    // The copy is taken before the real call, which may change the screen; later closes pass
    // straight through.
    if (!g_seen) {
        g_seen = true;
        const pc::Headless& h = pc::headless();
        for (int r = 0; r < 25; ++r)
            for (int c = 0; c < 80; ++c) g_cells.push_back(h.cell(r, c));
        g_cursor_shown = h.cursor_visible();
        g_dump = h.dump();
    }
    __real__ZN2zf7pmcloseEi(menu);
}
