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
        try {
            record::Replay check(replay);
        } catch (const std::exception& e) {
            fail(e.what());
        }
        return record::make_playback_host(make_windows_host(), replay);
    }
    if (record && *record) {
        std::string why;
        auto host = record::make_recording_host(make_windows_host(), record, &why);
        if (!host) fail(why);
        return host;
    }
    return make_windows_host();
}

}  // namespace pc
