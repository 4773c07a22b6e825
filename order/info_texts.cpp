/*
 * Holds the wording for the main window as groups of lines, each group an array of string pointers
 * closed by an entry that starts with an asterisk. infotext hands out the array itself, without a
 * length, so a reader such as showtext walks it until that closing entry.
 */
#include "order/info_texts.h"

namespace order {

namespace {

// Each line at most 72 characters, so that with its two-blank indent it
// fits the main window.
const char* const kIntroduction[] = {
    "Welcome to the Zenfold registration program.",
    "",
    "This program asks for your name and address, a few details about your",
    "system and, if you are willing, your answers to a short survey. It then",
    "prints an order form, or an application for our mailing list, for you",
    "to mail to Quillmere Software.",
    "",
    "*",
};

const char* const kSurveyIntroduction[] = {
    "The following questions help us understand your opinion of ZFK and",
    "plan its future releases. Each answer field holds a single line; where",
    "it is too short for what you would like to say, please write the rest",
    "on the printed form.",
    "*",
};

const char* const kLevels[] = {
    "ZFK may be registered at three levels: a personal registration for",
    "$50, a commercial registration for $75, or a shareware registration",
    "for $15. Please choose the level that fits the way you use ZFK.",
    "*",
};

const char* const kPrinterPrompt[] = {
    "Please turn on your printer and line up the top of form.",
    "*",
};

const char* const kFarewell[] = {
    "Thank you for your support of ZFK. Please send in the response form",
    "soon, so that we can process it quickly.",
    "*",
};

// The position here is the group number callers pass: 0 is the introduction, 2 the levels, 4 the
// farewell. Reordering changes which text they show, and a new group needs the limit in infotext
// raised too.
const char* const* const kGroups[] = {kIntroduction, kSurveyIntroduction, kLevels, kPrinterPrompt,
                                      kFarewell};

}  // namespace

const char* const* infotext(int group) {
    if (group < 0 || group > 4) return nullptr;
    return kGroups[group];
}

}  // namespace order
