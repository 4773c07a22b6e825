// The windows tour. Every pause is a delay, so a key only shortens it.
#include "demo/tour.h"

#include <cstdint>

#include "demo/demo.h"
#include "zenfold/input.h"
#include "zenfold/pcserv.h"
#include "zenfold/screen.h"

namespace demo {
namespace {

// The tour's windows: three that overlap, and one for output.
int a = -1, b = -1, c = -1, d = -1;

const char kActive[] = " Active Window ";
const char kOutputTitle[] = "\xB4 Window Output \xC3";
constexpr int kBlock = 219, kShade = 176;

void center4(int w, const char* const (&lines)[4]) {
    for (int row = 0; row < 4; ++row) zf::wcenter(w, row, lines[row]);
}

// Opens one of the three overlapping windows with its lines, shows it a
// while, and gives it a new border that takes the title away.
int open_overlapping(int attr, int top, int left, int bottom, int right,
                     const char* const (&lines)[4], int new_border) {
    zf::setattr(attr);
    const int w = zf::wopen(top, left, bottom, right, kBlock);
    zf::wtitle(w, kActive, 1);
    center4(w, lines);
    zf::curoff();
    zf::delay(800);
    zf::wborder(w, new_border);
    zf::wcls(w);
    return w;
}

void count_to_fifty(int w) {
    for (int i = 0; i < 50; ++i) zf::wprintf(w, "\nCounting: %d", i);
}

void step1() {
    zf::wclose(clockwin);
    showhelp(kHelpTimed);
}

void step2() {
    const char* const lines[4] = {
        "The Zenfold window tools open, move, overlay and close windows",
        "quickly, with as many on the screen at one time as you need,",
        "each in its own colours and in a choice of border styles.",
        "This window was opened in bright red with a solid block border.",
    };
    a = open_overlapping(0x0C, 0, 0, 5, 70, lines, kShade);
}

void step3() {
    const char* const lines[4] = {
        "There are five predefined borders, or a custom border of any",
        "character, or none at all. A bordered window can be as small as",
        "a nine-character square; a borderless one can be a single",
        "character.",
    };
    b = open_overlapping(0x09, 4, 3, 9, 73, lines, kShade);
}

void step4() {
    const char* const lines[4] = {
        "Borders can be changed, as you have just seen: the new border",
        "removes the title and changes the style. Next comes bringing",
        "background windows to the front: watch the borders of these",
        "three windows.",
    };
    c = open_overlapping(0x05, 8, 2, 13, 72, lines, 1);
}

void step5() {
    zf::wactivate(a);
    zf::wborder(a, 3);
    zf::wtitle(a, kActive, 1);
    zf::delay(200);
    zf::wborder(a, 1);
}

void step6() {
    zf::wactivate(b);
    zf::wsetcolor(b, 0x71, 0x71);
    zf::wborder(b, 5);
    zf::wcls(b);
    zf::wtitle(b, "| Active Window |", 1);
    zf::wcenter(b, 1, "Windows can also be 'jumped' to other positions.");
    zf::delay(300);
}

void step7() {
    zf::wjump(b, 9, 9);
    zf::wcenter(b, 1, "Additionally, they can be 'moved' a space at a time.");
    zf::delay(300);
}

void step8() {
    constexpr int kUp = 1, kLeft = 4;
    for (int i = 0; i < 6; ++i) {
        zf::wmove(b, kUp);
        zf::delay(20);
        zf::wmove(b, kLeft);
        zf::delay(20);
    }
}

void step9() {
    zf::delay(200);
    zf::wclose(a);
    zf::wclose(b);
    zf::wclose(c);
}

void step10() {
    zf::setattr(0x70);
    d = zf::wopen(1, 4, 17, 75, 1);
    zf::wtitle(d, kOutputTitle, 1);
    zf::wcenter(d, 0, "Assembly and C routines allow us to quickly print");
    zf::wcenter(d, 1, "text into a window.");
    zf::delay(500);
}

// Nothing but the output between the two timer calls: it measures the
// ordinary output path, cursor shown.
void step11() {
    zf::curnormal();
    zf::timer();
    for (int i = 0; i < 50; ++i) zf::wputs(d, "\nFast output!");
    const auto ticks = static_cast<std::int16_t>(zf::timer());
    zf::wprintf(d, "\nUsing the ZFK timer() routine we calculated that");
    zf::wprintf(d, "\nthose 50 lines of output took %d timer ticks.", ticks);
    zf::delay(300);
}

void step12() {
    zf::wputs(d, "\n\nFull color output is also possible:");
    zf::delay(200);
    for (int attr = 0x70; attr <= 0x7E; ++attr) zf::wcputs(d, "\nWindow text in color!", attr);
    zf::delay(200);
}

void step13() {
    zf::wsetcolor(d, 0x71, 0x71);
    zf::wputs(d, "\nWe also have a wprintf() statement!");
    zf::delay(200);
    count_to_fifty(d);
    zf::delay(200);
}

void step14() {
    zf::wputs(d, "\nIt might be nice to set the scrolling boundaries....");
    zf::delay(300);
}

void step15() {
    zf::wsetcolor(d, 0x1F, 0x1F);
    zf::wborder(d, 1);
    zf::wtitle(d, kOutputTitle, 1);
    zf::wcls(d);
    const int last = zf::wrows(d);
    zf::wcenter(d, 0, "Freeze this line.");
    zf::wcenter(d, last, "Freeze this line.");
    zf::wsetscroll(d, 1, last - 1);
    zf::whome(d);
    zf::delay(200);
    count_to_fifty(d);
    zf::curoff();
    zf::wsetscroll(d, 0, last);
    zf::delay(200);
}

void step16() {
    zf::wcls(d);
    zf::wcenter(d, 0, "You've already seen how text is centered.");
    zf::wputat(d, 2, 2, "+ The plus sign is at 2,2 via wputat().");
    zf::wcenter(d, 4, "We also have a wgotoxy() and whome().");
    zf::wcenter(d, 6, "Note that lines can be deleted and inserted:");
    zf::wcenter(d, 7, "Line One");
    zf::wcenter(d, 8, "Line Two");
    zf::wcenter(d, 9, "Line Three");
    zf::delay(300);
}

void step17() {
    zf::wdelete(d, 8, 1);
    zf::delay(300);
    zf::winsert(d, 8, 1);
    zf::wcenter(d, 8, "This line was inserted!");
    zf::delay(300);
}

void step18() {
    for (int row = 7; row <= 9; ++row) zf::wblank(d, row);
    zf::wcenter(d, 8, "We just used wblank() to eliminate those lines.");
    zf::wcenter(d, 10, "Note that messages like titles can be put on windows.");
    zf::wmessage(d, "\xB4 This is a message \xC3", 0);
    zf::delay(300);
}

void step19() {
    zf::wcls(d);
    zf::wcenter(d, 2, "This is just a sampling of the windowing routines,");
    zf::wcenter(d, 3, "consult the documentation for more and better");
    zf::wcenter(d, 4, "descriptions of these and other routines.");
}

void step20() {
    showhelp(kHelpEnter);
    waitenter();
    zf::wclose(d);
}

void step21() {
    zf::setattr(kClockAttr);
    clockwin = zf::wopen(kClockTop, kClockLeft, kClockBottom, kClockRight, kClockBorder);
}

void (*const kSteps[kTourSteps])() = {
    step1,  step2,  step3,  step4,  step5,  step6,  step7,  step8,  step9,  step10, step11,
    step12, step13, step14, step15, step16, step17, step18, step19, step20, step21,
};

}  // namespace

void tour_step(int step) {
    kSteps[step - 1]();
}

void demowindows() {
    for (int step = 1; step <= kTourSteps; ++step) tour_step(step);
}

}  // namespace demo
