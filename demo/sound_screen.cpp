// The Sound Functions screen, with its tune.
#include "demo/demo.h"
#include "demo/text_screen.h"
#include "demo/tune.h"
#include "zenfold/input.h"
#include "zenfold/pc/console.h"

namespace demo {
namespace {

const TextScreen kSound = {0x1E, {6, 6, 18, 74}, 1, "\xB4 Sound Functions \xC3", true};

const char* const kSoundLines[] = {
    "Zenfold has a complete set of routines for making music, in the",
    "foreground while your program waits or in the background while",
    "it goes on working. A play function reads a string of notes,",
    "lengths and octaves, much like the PLAY statement of BASIC.",
    "Background sound is driven by the timer interrupt, and the",
    "calling program controls it completely: add, count, flush.",
    "",
    "** Background sound is currently not supported by **",
    "** this version of Zenfold. **",
};

}  // namespace

void demosound() {
    const int w = open_text_window(kSound);
    write_lines(w, kSoundLines, 9);
    zf::curoff();
    // Enter during the tune leaves at once; other keys only stop it.
    if (playtune() != kEnter) {
        int key;
        do {
            showclock();
            key = pc::kbhit() ? pc::getch() : -1;
        } while (key != kEnter);
    }
    close_text_window(w);
}

}  // namespace demo
