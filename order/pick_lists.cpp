#include "order/pick_lists.h"

#include "order/main_window.h"
#include "order/order_record.h"
#include "zenfold/input.h"
#include "zenfold/pcserv.h"
#include "zenfold/screen.h"

namespace order {

// Filled out with blanks, so that the bar is as wide as the list.
const char* const compilers[6] = {"   MSC 5.x   ", " Quick C 1.x ", "   MSC 4.0   ",
                                  " Turbo C 1.5 ", " Turbo C 1.0 ", "    Other    "};
const char* const drives[4] = {" 1.2M 5.25\" ", " 360K 5.25\" ", "  1.4M 3.5\" ", "  720K 3.5\" "};

namespace {

// Runs one list below the prompt and stores the chosen entry trimmed; Esc
// leaves the entry empty.
void pick(const char* prompt, int top, int count, const char* const* entries, const char* title,
          char* dest) {
    zf::wputs(mainwin(), prompt);
    const int slot = zf::cursave();
    zf::popcolor(0x4F, 0x74);
    const int chosen = zf::popup(top, 60, count, entries, title, 1);
    zf::currestore(slot);
    nextline();
    if (chosen >= 0)
        zf::strtrim(entries[chosen], dest);
    else
        dest[0] = '\0';
}

}  // namespace

void asksystem() {
    OrderRecord& r = record();
    pick("  Please select your primary compiler.", 8, 6, compilers, "\xB4 Compilers \xC3",
         r.compiler);
    pick("  Please select your primary disk drive.", 9, 4, drives, "\xB4 Drive \xC3", r.drive);
}

}  // namespace order
