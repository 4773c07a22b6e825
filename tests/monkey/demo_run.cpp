// monkey_demo: zfkdemo under random keys. Esc from the main menu ends the
// demonstration with exit(0), so a run's checks are made at exit.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "demo/demo_main.h"
#include "monkey/driver.h"
#include "monkey/heap_blocks.h"
#include "monkey/key_stream.h"
#include "monkey/main_screen_at_exit.h"
#include "monkey/screen_beneath.h"
#include "monkey/user_machine.h"
#include "zenfold/pc/headless.h"
#include "zenfold/pc/keys.h"

namespace {

using namespace monkey;

// Set while the demonstration runs, for the exit handler.
UserMachine* g_user = nullptr;
Outcome* g_outcome = nullptr;

// With every window closed, what cls left at start-up: blanks in 07h.
std::string beneath_faults() {
    const std::vector<unsigned char>& s = screen_beneath();
    if (s.empty()) return "the user's screen was never put back\n";
    for (std::size_t i = 0; i < s.size(); i += 2)
        if (s[i] != ' ' || s[i + 1] != 0x07)
            return "beneath the windows, cell " + std::to_string(i / 2 / 80) + "," +
                   std::to_string(i / 2 % 80) + " is not blank:\n" + beneath_text(0, 24);
    return "";
}

void check_at_exit() {
    if (!g_user) return;  // not the demonstration's own exit
    note_progress(*g_outcome);
    const std::string faults = machine_faults(*g_user) + main_screen_faults(g_user->mode) +
                               beneath_faults() + heap_faults();
    if (faults.empty()) return;
    std::fprintf(stderr, "after Esc:\n%s", faults.c_str());
    std::fflush(stderr);
    _exit(kCheckFailed);
}

// Whatever screen the random keys left it on: Esc leaves the main menu,
// Enter every screen that waits (Esc only cuts a delay short there), and
// the directory listing takes either.
KeyStream ending() {
    std::vector<int> codes;
    for (int i = 0; i < 60; ++i) codes.insert(codes.end(), {pc::key::kEsc, pc::key::kEnter});
    return spaced(codes);
}

int run(std::uint64_t seed, const Settings& settings, Outcome& out) {
    Rng rng(seed);
    UserMachine user = set_up_user_machine(rng, settings.drives);
    const int count = rng.between(1, 1500);
    out.keys_queued = queue_keys(random_keys(rng, settings.keys >= 0 ? settings.keys : count));
    if (settings.ending) out.keys_queued += queue_keys(ending());
    g_user = &user;
    g_outcome = &out;
    std::atexit(check_at_exit);
    int status = kReturned;
    try {
        const int returned = zfkdemo_main();
        std::fprintf(stderr, "zfkdemo_main returned %d: %s\n", returned, zfkdemo_failure());
    } catch (const pc::ScriptExhausted& e) {
        std::fprintf(stderr, "the keys ran out before the end: %s\n", e.what());
        status = kHung;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "exception: %s\n%s", e.what(), pc::headless().dump().c_str());
        status = kThrew;
    }
    g_user = nullptr;
    note_progress(out);
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    return drive("demo", run, argc, argv, 1);
}
