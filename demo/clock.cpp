// The corner clock and the two waits for Enter.
#include <cstdio>

#include "demo/demo.h"
#include "zenfold/pc/console.h"
#include "zenfold/pcserv.h"
#include "zenfold/screen.h"

namespace demo {

namespace {

// Redrawn with no pause, so that the seconds change as soon as DOS says
// so, until `done`; the key (or the mouse's press) is left waiting.
template <typename Done>
void clock_until(Done done) {
    char line[32];
    while (!done()) {
        int day, month, year, hour, minute, second, hundredths;
        zf::getdate(&day, &month, &year);
        zf::gettime(&hour, &minute, &second, &hundredths);
        std::snprintf(line, sizeof line, " Date: %02d/%02d/%d", month, day, year - 1900);
        zf::gotoxy(kClockTop + 1, kClockLeft + 1);
        zf::vputs(line, kClockAttr);
        std::snprintf(line, sizeof line, " Time: %02d:%02d:%02d", hour, minute, second);
        zf::gotoxy(kClockTop + 2, kClockLeft + 1);
        zf::vputs(line, kClockAttr);
    }
}

}  // namespace

void showclock() {
    clock_until([] { return pc::kbhit() != 0; });
}

void menuclock() {
    clock_until([] { return pc::kbhit() || pc::mouse_waiting(); });
}

void waitenter() {
    for (;;)
        if (pc::kbhit() && pc::getch() == kEnter) return;
}

void waitclock() {
    do showclock();
    while (pc::getch() != kEnter);
}

}  // namespace demo
