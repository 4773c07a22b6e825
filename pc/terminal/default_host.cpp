// A program linked with the terminal host runs in the terminal unless it
// installs another host first. ZENFOLD_RECORD records the run to a file;
// ZENFOLD_REPLAY plays one back.
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "pc/record/playback_host.h"
#include "pc/record/recording_host.h"
#include "pc/record/replay.h"
#include "pc/terminal/signals.h"
#include "pc/terminal/terminal_host.h"

namespace pc {
namespace {

[[noreturn]] void fail(const std::string& why) {
    std::fprintf(stderr, "zenfold: %s\n", why.c_str());
    std::exit(1);
}

}  // namespace

std::unique_ptr<Host> make_default_host() {
    const char* record = std::getenv("ZENFOLD_RECORD");
    const char* replay = std::getenv("ZENFOLD_REPLAY");
    if (record && *record && replay && *replay)
        fail("ZENFOLD_RECORD and ZENFOLD_REPLAY cannot both be set");
    if (replay && *replay) {
        // Read once, whole, before the terminal is touched: a pipe or a
        // FIFO can be read only once.
        std::unique_ptr<record::Replay> r;
        try {
            r = std::make_unique<record::Replay>(replay);
        } catch (const std::exception& e) {
            fail(e.what());
        }
        return record::make_playback_host(make_terminal_host(), std::move(r));
    }
    if (record && *record) {
        // Opened, its first bytes written, before the terminal is touched.
        std::string why;
        auto file = record::open_recording(record, &why);
        if (!file) fail(why);
        auto host = record::make_recording_host(make_terminal_host(), std::move(file),
                                                &term::tell_while_running);
        term::set_recording_hook(&record::flush_recording_on_signal);
        return host;
    }
    return make_terminal_host();
}

}  // namespace pc
