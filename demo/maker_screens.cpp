// The screens about the library and its maker: General Information (two
// pages) and About.
#include <iterator>

#include "demo/demo.h"
#include "demo/text_screen.h"
#include "zenfold/input.h"
#include "zenfold/maker.h"
#include "zenfold/screen.h"

namespace demo {
namespace {

const TextScreen kAbout = {0x1F, {0, 1, 18, 78}, 3, "\xB5 About Quillmere Software \xC6", false};

const char* const kAboutLines[] = {
    "Quillmere Software is a small company with products for several markets,",
    "but above all we write shareware and tools for programmers, such as the",
    "Zenfold library you are looking at now.",
    "",
    "We believe that quality comes from hard work: every routine is tried and",
    "tested before it ships, and every registered user gets our support by",
    "telephone and by mail. That support is what lets our products grow, since",
    "most new features begin as a letter or a call from someone using them.",
    "Work is already under way on a version for the graphical windowing",
    "systems now coming to the PC, as a bridge to the environments of tomorrow.",
    "",
    "Please call us about any of our products, present or future; we like to",
    "hear what you are building. To be put on our mailing list, run the",
    "ZFKORDER program when you leave this demonstration, fill in the form and",
    "print the mailing list application.",
};

const TextScreen kGeneral = {0x1E, {6, 6, 18, 74}, 1, "\xB4 General Information \xC3", true};

const char* const kGeneralPage1[] = {
    "Zenfold is a library of routines for C programmers that gives",
    "your programs overlapping windows with borders, titles and",
    "scrolling, pop-up menus, pick lists, fields and yes/no queries.",
    "",
    "Around the windows stand the PC services: speaker tones, clock,",
    "delays and the calendar, printer output, directory searches and",
    "string helpers. Every routine is an ordinary function call, and",
    "your program links only the routines it uses.",
    "The rest of this demonstration shows each group in turn.",
};

const char* const kGeneralPage2[] = {
    "Zenfold is mainly the work of its author and Quillmere",
    "Software, with source code and tools contributed by other",
    "programmers, whose help we gladly acknowledge.",
    "",
    zf::maker::kName,
    zf::maker::kStreet,
    zf::maker::kTown,
    zf::maker::kVoice,
    zf::maker::kData,
};

}  // namespace

void demoabout() {
    show_text_screen(kAbout, kAboutLines);
}

void demogeneral() {
    const int w = open_text_window(kGeneral);
    write_lines(w, kGeneralPage1, std::size(kGeneralPage1));
    wait_for_enter(kGeneral);
    zf::wcls(w);
    write_lines(w, kGeneralPage2, std::size(kGeneralPage2));
    wait_for_enter(kGeneral);
    close_text_window(w);
}

}  // namespace demo
