// The whole run: banner, main window, the questions in their fixed order,
// the page, the farewell, and the user's screen and cursor put back.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "order/address_window.h"
#include "order/date_entry.h"
#include "order/info_texts.h"
#include "order/main_window.h"
#include "order/order_main.h"
#include "order/order_record.h"
#include "order/pick_lists.h"
#include "order/registration.h"
#include "order/survey.h"
#include "order/window_failure.h"
#include "zenfold/input.h"
#include "zenfold/screen.h"

namespace {

// Said once the terminal is the user's again: registered before the first
// machine service, so it runs after the host's own restore at exit.
std::string exit_message;

void say_exit_message() {
    if (!exit_message.empty()) std::fprintf(stderr, "zfkorder: %s\n", exit_message.c_str());
}

void banner() {
    zf::setattr(0x4F);
    const int attr = zf::setattr(-1);
    zf::vscroll(0, 0, 1, 79, 0, 0, attr);
    zf::vscroll(24, 0, 24, 79, 0, 0, attr);
    zf::center(0, "Zenfold v3.0", attr);
    zf::center(1, "User Registration Program", attr);
    zf::center(24, order::kMakerNotice, attr);
}

void survey_question() {
    using namespace order;
    zf::wputs(mainwin(), "  Would you please participate in a short survey?");
    const int yes = zf::wgetynd(mainwin(), currow(), 50, 1);
    nextline();
    if (yes != 0) asksurvey();
}

}  // namespace

int zfkorder_main() {
    using namespace order;
    static const bool registered = std::atexit(say_exit_message) == 0;
    (void)registered;
    exit_message.clear();
    // Every run starts from an empty record, not the last run's answers.
    record() = OrderRecord{};

    const int slot = zf::cursave();
    zf::scrsave();
    zf::cls();
    int status = 0;
    try {
        banner();
        zf::setattr(0x1F);
        open_main_window();
        showtext(0);
        hitakey();
        getaddress();
        asksystem();
        survey_question();
        askdate();
        askregistration();
        showtext(4);
        hitakey();
        close_main_window();
    } catch (const WindowFailure& failure) {
        zf::wcloseall();
        exit_message = failure.what();
        status = 1;
    }
    zf::scrrestore();
    zf::currestore(slot);
    return status;
}
