/*
 * Ends the dialogue on one of two paths. Yes asks for a level and prints the order form; no goes
 * on to the printer prompt and the mailing list page.
 */
#include "order/registration.h"

#include <cstdint>

#include "order/main_window.h"
#include "order/order_record.h"
#include "order/printed_pages.h"
#include "zenfold/input.h"
#include "zenfold/screen.h"

namespace order {

void askregistration() {
    zf::wputs(mainwin(), "  Would you like to register as a ZFK user?");
    const int yes = zf::wgetynd(mainwin(), currow(), 44, 1);
    nextline();
    if (yes != 0)
        orderform();
    else
        mailform();
}

void orderform() {
    nextline();
    showtext(2);
    nextline();
    zf::wputs(mainwin(), "    1) Personal  2) Commercial  3) Shareware:");
    int level = 0;
    zf::wgetintr(mainwin(), currow(), 46, 2, &level, 1, 3);
    // Must be stored before print_order_form, which takes the price from the record and not from
    // an argument.
    record().level = static_cast<std::int16_t>(level);
    nextline();
    zf::wputs(mainwin(), "  Thank you.");
    nextline();
    showtext(3);
    hitakey();
    print_order_form();
}

void mailform() {
    nextline();
    showtext(3);
    hitakey();
    print_mail_form();
}

}  // namespace order
