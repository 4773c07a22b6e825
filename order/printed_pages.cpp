/*
 * Prints the order form or the mailing list application as text, straight from the shared order
 * record. Both pages open with the same head and carry the survey part, but only the order form
 * reads the level, to name a price. The answers must be in the record before either page is
 * printed, since nothing here asks for them.
 */
#include "order/printed_pages.h"

#include "order/info_texts.h"
#include "order/order_record.h"
#include "order/survey.h"
#include "zenfold/pcserv.h"

namespace order {

// In whole dollars, indexed by level less 1: Personal, Commercial, Shareware, as the level
// question numbers them.
const int prices[3] = {50, 75, 15};

namespace {

void page_head(const char* title) {
    const OrderRecord& r = record();
    char product[80], heading[80];
    zf::strcenter("Zenfold v3.0", product, 78);
    zf::strcenter(title, heading, 78);
    zf::lprintf("\n\n %s\n %s\n\n\n", product, heading);
    // The 2 is only a least width: a year of 88 prints as 88, a typed 1988 in full.
    zf::lprintf("\t\t\t\t\t\t\t\t%02d/%02d/%2d\n", r.month, r.day, r.year);
    zf::lprintf("\t%s, ", r.name);
    zf::lprintf("%s\n", r.title);
    zf::lprintf("\t%s\n", r.company);
    zf::lprintf("\t%s\n", r.address);
    zf::lprintf("\t%s, %s  %s\n", r.city, r.state, r.zip);
    zf::lprintf("\t%s\n\n", r.phone);
    zf::lprintf("\t%s - %s\n", r.compiler, r.drive);
}

// The answers, or as much empty space for writing them by hand.
void survey_part() {
    const OrderRecord& r = record();
    if (r.surveyed != 1) {
        // These 22 line feeds nearly match the 21 of a printed survey, so what follows sits at
        // about the same height.
        for (int i = 0; i < 11; ++i) zf::lputs("\n\n");
        return;
    }
    zf::lputs("\n    -- Survey Results\n");
    for (int i = 0; i < 9; ++i) {
        zf::lprintf("    %d> %s\n", i + 1, questions[i]);
        zf::lprintf("         %s\n", r.answers[i]);
    }
    zf::lputs("\n");
}

// Level 2 gives prices[1], 75. A level outside 1 to 3, such as the 0 of an empty record, gives 0
// instead of reading outside the table.
int price(int level) {
    return level >= 1 && level <= 3 ? prices[level - 1] : 0;
}

void office_box() {
    zf::lputs("\t    +--------------------  VRX USE ONLY  --------------------+\n");
    zf::lputs("\t    |                                                        |\n");
    zf::lputs("\t    |  Received:  ____ /____ /____   Sent: ____ /____ /____  |\n");
    zf::lputs("\t    |                                                        |\n");
    zf::lputs("\t    |             Serial Number: ________________            |\n");
    zf::lputs("\t    |                                                        |\n");
    zf::lputs("\t    +--------------------------------------------------------+\n");
}

const char* const kFold = "                  -------  Fold Outward on this Line  -------\n";

}  // namespace

void print_order_form() {
    page_head("Order Form");
    survey_part();
    zf::lputs("\n\n\n\n\t\tPlease enclose a check or money order made out to\n");
    zf::lprintf("\t\t%s for $%d.\n", kMakerName, price(record().level));
    zf::lputs("\n\t\tAddress the envelope to:\n\n");
    zf::lprintf("\t\t\t%s\n", kMakerName);
    zf::lprintf("\t\t\t%s\n", kMakerStreet);
    zf::lprintf("\t\t\t%s\n\n\n\n\n\n", kMakerTown);
    office_box();
    // Code 12 is the form feed, which ends the sheet.
    zf::lputc(12);
}

void print_mail_form() {
    page_head("Mailing List Application");
    zf::lprintf("\n\n\n\n");
    zf::lputs(kFold);
    survey_part();
    zf::lputs(kFold);
    zf::lputs("\n\n");
    zf::lputs("\t\t\t\t\t\t\t\t\tPlace\n");
    zf::lputs("\t\t\t\t\t\t\t\t\tStamp\n");
    zf::lputs("\t\t\t\t\t\t\t\t\tHere.\n\n\n\n\n\n");
    zf::lprintf("\t\t\t\t%s\n", kMakerName);
    zf::lputs("\t\t\t\tMailing List Application\n");
    zf::lprintf("\t\t\t\t%s\n", kMakerStreet);
    zf::lprintf("\t\t\t\t%s\n", kMakerTown);
    zf::lputc(12);
}

}  // namespace order
