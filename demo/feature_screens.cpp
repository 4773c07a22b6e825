// The screens on the menus, the input routines and the other features.
#include "demo/demo.h"
#include "demo/text_screen.h"

namespace demo {
namespace {

const TextScreen kMenus = {0x02, {0, 1, 18, 78}, 254, "\xDB Menuing Routines \xDB", false};

const char* const kMenusLines[] = {
    "Pop-up menus appear over whatever is on the screen and vanish without a",
    "trace. The user picks an option by moving a highlight bar with the arrow",
    "keys, space and backspace, or simply by typing the option's first letter.",
    "Menus may hold text that cannot be chosen, such as headings, and",
    "separator lines that divide the options into groups, as in our main menu.",
    "",
    "A menu is created once with pmopen() and then run at once or",
    "kept for later, as often as the program likes. Up to eight menus of up",
    "to fifteen options each may exist at one time, each in its own window.",
    "pmcolor() chooses the colours of the menu text, its border and the",
    "highlight bar, and any of the border styles may frame it. While pmrun()",
    "waits for a key it can call a function of yours again and again: the",
    "clock in the corner runs that way while the main menu waits.",
    "",
    "The menuing in this program is done with the pm*() functions.",
};

const TextScreen kInput = {0x30, {5, 6, 19, 74}, 1, "\xB4 Input Routines \xC3", true};

const char* const kInputLines[] = {
    "Input routines range from a simple yes-or-no query to fully",
    "editable fields for strings and integers, with defaults, ranges",
    "and a choice of the keys that end a field.",
    "",
    "Input can be asked for inside or outside of windows and fields,",
    "and its colours, fill character and beep suit the programmer.",
    "",
    "The best example of input is this package's ZFKORDER program:",
    "try its arrow keys, Insert and Delete as you fill in the form.",
    "It uses nearly every input routine there is, and it shows how",
    "they fit together in a real program.",
};

const TextScreen kOther = {0x74, {6, 6, 18, 74}, 1, "\xB4 Other Features \xC3", true};

const char* const kOtherLines[] = {
    "This demonstration shows only part of the library. Other routines",
    "handle windows in more ways, call DOS and the BIOS, read and",
    "write text and attributes anywhere on the screen, get and check",
    "the date and time, time events to a fraction of a second, and",
    "trim, centre and copy strings.",
    "",
    "Please read the documentation for the whole story, and watch our",
    "newsletters for new routines and hints. The sample source code",
    "shows every routine at work in a program you can build yourself.",
};

}  // namespace

void demomenus() {
    show_text_screen(kMenus, kMenusLines);
}

void demoinput() {
    show_text_screen(kInput, kInputLines);
}

void demoother() {
    show_text_screen(kOther, kOtherLines);
}

}  // namespace demo
