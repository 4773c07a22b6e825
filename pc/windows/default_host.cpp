// A program linked with the Windows host runs on the console unless it
// installs another host first. ZENFOLD_RECORD records the run to a file;
// ZENFOLD_REPLAY plays one back.
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "pc/record/playback_host.h"
#include "pc/record/recording_host.h"
#include "pc/record/replay.h"
#include "pc/windows/windows_host.h"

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
        // Read once, whole, before the console is touched.
        std::unique_ptr<record::Replay> r;
        try {
            r = std::make_unique<record::Replay>(replay);
        } catch (const std::exception& e) {
            fail(e.what());
        }
        return record::make_playback_host(make_windows_host(), std::move(r));
    }
    if (record && *record) {
        // Opened, its first bytes written, before the console is touched.
        std::string why;
        auto file = record::open_recording(record, &why);
        if (!file) fail(why);
        return record::make_recording_host(make_windows_host(), std::move(file));
    }
    return make_windows_host();
}

}  // namespace pc
