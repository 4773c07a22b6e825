// Start-up, the main menu's loop and the orderly exit.
#include <cstdlib>
#include <string>

#include "demo/demo.h"
#include "demo/demo_main.h"
#include "zenfold/input.h"
#include "zenfold/menu.h"
#include "zenfold/screen.h"

namespace demo {

int helpwin = -1;
int clockwin = -1;
int mainmenu = -1;
int savedcursor = -1;

namespace {

const char kMenuTitle[] = "\xB4 Main Menu \xC3";
constexpr int kOptions = 10;
const char* const kMenuOptions[kOptions] = {
    "General Information",
    "-Specifics Follow",
    "Windows",
    "Sound",
    "Menuing",
    "Directory Access",
    "Input",
    "Other Features",
    "-More Info",
    "Quillmere Software",
};
// The screen each option starts; none for the separator lines.
void (*const kScreens[kOptions])() = {
    demogeneral, nullptr,   demowindows, demosound, demomenus,
    demodir,     demoinput, demoother,   nullptr,   demoabout,
};

std::string failure;

// What demoexit does, for whatever start-up managed to open.
void restore() {
    if (mainmenu != -1) zf::pmclose(mainmenu);
    if (clockwin != -1) zf::wclose(clockwin);
    if (helpwin != -1) zf::wclose(helpwin);
    zf::curnormal();
    zf::scrrestore();
    zf::currestore(savedcursor);
}

int fail(const char* what) {
    restore();
    failure = std::string("zfkdemo: not enough memory for the ") + what;
    return 1;
}

}  // namespace

void demoexit() {
    zf::pmclose(mainmenu);
    zf::wclose(clockwin);
    zf::wclose(helpwin);
    zf::curnormal();
    zf::scrrestore();
    zf::currestore(savedcursor);
    std::exit(0);
}

}  // namespace demo

int zfkdemo_main() {
    using namespace demo;
    zf::setmscroll(1);
    savedcursor = zf::cursave();
    zf::scrsave();
    zf::curoff();
    zf::cls();

    zf::setattr(0x4F);
    helpwin = zf::wopen(20, 6, 24, 74, 2);
    if (helpwin == -1) return fail("help window");
    showhelp(kHelpMenu);

    zf::setattr(kClockAttr);
    clockwin = zf::wopen(kClockTop, kClockLeft, kClockBottom, kClockRight, kClockBorder);
    if (clockwin == -1) return fail("clock window");

    zf::pmidle(menuclock);
    mainmenu = zf::pmopen(6, 26, kMenuTitle, kOptions, kMenuOptions, 1);
    if (mainmenu == -1) return fail("main menu");

    for (;;) {
        const int choice = zf::pmrun(mainmenu);
        zf::curoff();
        if (choice == -1) demoexit();
        if (choice >= 0 && choice < kOptions && kScreens[choice]) {
            kScreens[choice]();
            showhelp(kHelpMenu);
        } else {
            zf::beep();
        }
    }
}

const char* zfkdemo_failure() {
    return demo::failure.c_str();
}
