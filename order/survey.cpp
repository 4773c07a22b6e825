/*
 * Asks the survey questions in the main window and puts each answer in the shared record at its
 * question's index. The record counts as surveyed only once the last question is done.
 */
#include "order/survey.h"

#include "order/main_window.h"
#include "order/order_record.h"
#include "zenfold/input.h"
#include "zenfold/screen.h"

namespace order {

// Entry i belongs to answers[i], and the printed survey pairs them the same way, so reordering
// here reorders both.
const char* const questions[9] = {
    "Where did you obtain this copy of ZFK?  (If from a BBS, please give #.)",
    "How do you use, or intend to use, ZFK?",
    "What is the most useful part of the ZFK package?",
    "What do you think of the ZFK documentation?",
    "If you have seen it, what is your impression of the VRX News?",
    "What is your overall impression of ZFK?",
    "Do you work with or plan to work with Microsoft Windows, and how?",
    "Do you work with or plan to work with OS/2 in the near future?",
    "Do you have any other comments?",
};

void asksurvey() {
    OrderRecord& r = record();
    nextline();
    showtext(1);
    nextline();
    for (int i = 0; i < 9; ++i) {
        zf::wprintf(mainwin(), "  %s", questions[i]);
        nextline();
        zf::wgetsr(mainwin(), currow(), 4, 74, r.answers[i]);
        nextline();
        nextline();
    }
    zf::wputs(mainwin(), "  Thank you.");
    nextline();
    // The printed pages show the answers only when this is 1.
    r.surveyed = 1;
}

}  // namespace order
