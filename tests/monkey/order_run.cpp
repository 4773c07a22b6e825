// monkey_order: zfkorder under random keys, to the end of the order and
// its printed page.
#include <cstdio>
#include <stdexcept>

#include "monkey/driver.h"
#include "monkey/heap_blocks.h"
#include "monkey/key_stream.h"
#include "monkey/page_rules.h"
#include "monkey/screen_beneath.h"
#include "monkey/user_machine.h"
#include "order/info_texts.h"
#include "order/order_main.h"
#include "order/order_record.h"
#include "zenfold/input.h"
#include "zenfold/pc/headless.h"
#include "zenfold/pc/keys.h"

namespace {

using namespace monkey;

// One round that moves the order on from wherever it waits: Esc leaves the
// address window and a pick list; the Backspaces empty a field typed
// into; "1" and Enter answer the level, an answer or a question (Yes, by
// default), or end a list; "1/1/90" is a date; any key passes a "Hit a
// key". The rounds repeat until the order is done.
KeyStream ending() {
    using namespace pc::key;
    const std::vector<int> round = {kEsc,       kBackspace, kBackspace, kBackspace, kBackspace,
                                    kBackspace, kBackspace, kBackspace, kBackspace, '1',
                                    kEnter,     '1',        '/',        '1',        '/',
                                    '9',        '0',        kEnter};
    std::vector<int> codes;
    for (int i = 0; i < 40; ++i) codes.insert(codes.end(), round.begin(), round.end());
    return spaced(codes);
}

// Whether a row of the screen `s` shows `text` (centred or not) in one
// attribute: 07h for a blank row, the banner's own for a line.
bool row_shows(const std::vector<unsigned char>& s, int row, const std::string& text) {
    const std::size_t at = static_cast<std::size_t>(row) * 160;
    const unsigned char attr = s[at + 1];
    std::string shown;
    for (std::size_t c = 0; c < 80; ++c) {
        if (s[at + c * 2 + 1] != attr) return false;
        shown += static_cast<char>(s[at + c * 2]);
    }
    const std::size_t first = shown.find_first_not_of(' ');
    const std::string trimmed = first == std::string::npos
                                    ? ""
                                    : shown.substr(first, shown.find_last_not_of(' ') - first + 1);
    return trimmed == text && (attr == 0x07) == text.empty();
}

// With the main window closed, the banner over blanks in 07h.
std::string beneath_faults() {
    const std::vector<unsigned char>& s = screen_beneath();
    if (s.empty()) return "the user's screen was never put back\n";
    bool sound = row_shows(s, 0, "Zenfold v3.0") && row_shows(s, 1, "User Registration Program") &&
                 row_shows(s, 24, order::kMakerNotice);
    for (int row = 2; row <= 23; ++row) sound = sound && row_shows(s, row, "");
    if (sound) return "";
    return "beneath the main window, not the banner over blanks:\n" + beneath_text(0, 24);
}

std::string order_faults(const UserMachine& user) {
    std::string faults = machine_faults(user) + beneath_faults() + heap_faults();
    // Every cursor slot the order took was given back.
    const int slot = zf::cursave();
    zf::currestore(slot);
    if (slot != 0) faults += "cursave gave slot " + std::to_string(slot) + ", not 0\n";
    const order::OrderRecord& r = order::record();
    const std::string page = page_faults(pc::headless().printed(), {r.level != 0, r.surveyed == 1});
    if (!page.empty()) faults += "the page is not whole:\n" + page + pc::headless().printed();
    return faults;
}

int run(std::uint64_t seed, const Settings& settings, Outcome& out) {
    Rng rng(seed);
    const UserMachine user = set_up_user_machine(rng, settings.drives);
    const int count = rng.between(1, 1500);
    out.keys_queued = queue_keys(random_keys(rng, settings.keys >= 0 ? settings.keys : count));
    if (settings.ending) out.keys_queued += queue_keys(ending());
    try {
        const int status = zfkorder_main();
        note_progress(out);
        if (status != 0) {
            std::fprintf(stderr, "zfkorder_main returned %d\n", status);
            return kReturned;
        }
    } catch (const pc::ScriptExhausted& e) {
        note_progress(out);
        std::fprintf(stderr, "the keys ran out before the end: %s\n", e.what());
        return kHung;
    } catch (const std::exception& e) {
        note_progress(out);
        std::fprintf(stderr, "exception: %s\n%s", e.what(), pc::headless().dump().c_str());
        return kThrew;
    }
    const std::string faults = order_faults(user);
    if (faults.empty()) return 0;
    std::fprintf(stderr, "after the order:\n%s", faults.c_str());
    return kCheckFailed;
}

}  // namespace

int main(int argc, char** argv) {
    return drive("order", run, argc, argv, 1);
}
